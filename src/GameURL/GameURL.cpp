/*
 * Builds the promoted games' links on construction: each game's key leads to five portal codes,
 * and each code to that portal's address prefix with the game's page name appended.
 */
#include "GameURL/GameURL.h"

#include "GameURL/LinkSettings.h"

namespace duskmoor {
namespace {

LinkTable::mapped_type pagesOf(const std::string& game) {
  using namespace linkSettings;
  return {{"ZPK", ZPKGames + game},
          {"WMX", WMXGames + game},
          {"GP", GPGames + game},
          {"APPS", APPSGames + game},
          {"AZS", AZSGames + game}};
}

}  // namespace

GameURL::GameURL()
    : gamesurls{{"QNMoonGarden", pagesOf("moon-garden")},
                {"QNRiverBoats", pagesOf("river-boats")},
                {"QNStarPuzzle", pagesOf("star-puzzle")}} {}

}  // namespace duskmoor
