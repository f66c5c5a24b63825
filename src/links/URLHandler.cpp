/*
 * Works out which web page a button should open and passes it to System::openLink. setPortal
 * chooses the general pages for the current portal, while game and category pages are looked up in
 * tables by name and portal code. It has to run first, since getGameLink and openPlayMoreGames use
 * what it stores. The methods here end in open, and a SecurityError from there reaches the caller
 * except where tryToOpen or openGooglePlayBtn catches it.
 */
#include "links/URLHandler.h"

#include <optional>

#include "GameURL/LinkSettings.h"

namespace duskmoor {
namespace {

using namespace linkSettings;

std::string wmxCategoryPage(const std::string& category) {
  return WMXLogo + ("/" + category + "-games");
}

LinkTable makeCategories() {
  LinkTable table{{"baby-pimsy", {{"ZPK", ZPKMore}}}};
  for (const auto* category :
       {"doctor", "pet", "baby-care", "grooming", "learning", "preschool", "kids", "party", "adventure"}) {
    table[category] = {{"WMX", wmxCategoryPage(category)}};
  }
  return table;
}

// None for an unknown key, and "" where the key has no link for the code.
std::optional<std::string> lookUp(const LinkTable& table, std::string_view key, std::string_view code) {
  const auto row = table.find(key);
  if (row == table.end()) return std::nullopt;
  const auto cell = row->second.find(code);
  return cell == row->second.end() ? "" : cell->second;
}

}  // namespace

URLHandler::URLHandler(System& system, GameURL games)
    : system_(system), gameURLS_(std::move(games)), categoryArray_(makeCategories()) {}

// ZPK and WMX replace all of requests_, while a store changes two fields: after ZPK and then GP,
// the more-games page is GPMore and the main site WMXLogo, and the rest stays as ZPK left it. The
// defaults go in first, so that a portal can override them.
void URLHandler::setPortal(std::string_view portalName) {
  portal_ = portalName;
  const auto selectStore = [this](const char* developerPage) {
    requests_.playmoregamesURL = developerPage;
    requests_.mainsiteURL = WMXLogo;
  };

  if (requests_.siteURL.empty()) requests_ = {.siteURL = siteURL, .mainsiteURL = ZPKLogo};
  if (portal_ == "ZPK") requests_ = {ZPKMore, ZPKAddGames, siteURL, ZPKLogo, ZPKFBLogo};
  if (portal_ == "WMX") requests_ = {wmxCategoryPage(CATEGORY), WMXAddGames, siteURL, WMXLogo, WMXFBLogo};
  if (portal_ == "GP") selectStore(GPMore);
  if (portal_ == "APPS") selectStore(APPSMore);
  if (portal_ == "AZS") selectStore(AZSMore);
}

void URLHandler::getGameLink(std::string_view gamename) const {
  openGamePage(gamename, portal_, requests_.playmoregamesURL);
}

// With portal WMX, pet opens the WMX pet page; with GP the row is there but has no cell for the
// code, so the main site opens; an unknown category opens nothing.
void URLHandler::openPlayMoreGames(std::string_view categoryName) const {
  const auto page = lookUp(categoryArray_, categoryName, portal_);
  if (!page) return;
  if (page->empty()) {
    openMainSiteURL();
  } else {
    open(*page);
  }
}

void URLHandler::openGooglePlayBtn(std::string_view gamename) const {
  try {
    openGamePage(gamename, "GP", GPMore);
  } catch (const SecurityError&) {
    // If this page is refused as well, the error goes on to the caller; LinkClip::open reports it.
    open(GPMore);
  }
}

void URLHandler::openApplePlayBtn(std::string_view gamename) const {
  openGamePage(gamename, "APPS", APPSMore);
}

void URLHandler::openAmazonBtn(std::string_view gamename) const {
  openGamePage(gamename, "AZS", AZSMore);
}

void URLHandler::openPortalHome(std::string_view portalName) const {
  if (portalName == "ZPK") tryToOpen(ZPKLogo);
  if (portalName == "WMX") tryToOpen(WMXLogo);
}

void URLHandler::openPictureAuthorURL(std::string_view url) const {
  // Cuts one character from the front and two from the back: of 10 characters, the 7 at indexes 1
  // to 7 remain. Three or fewer would leave nothing and are ignored.
  constexpr std::size_t wrapping = 3;
  if (url.size() > wrapping) tryToOpen(std::string(url.substr(1, url.size() - wrapping)));
}

void URLHandler::openGamePage(std::string_view gamename, std::string_view code, const std::string& otherwise) const {
  // A game that is not in the table opens nothing, not even the fallback, which is for a known
  // game without a link for this code.
  if (const auto page = lookUp(gameURLS_.gamesurls, gamename, code)) open(page->empty() ? otherwise : *page);
}

void URLHandler::open(const std::string& url) const {
  // Anything else, the empty string included, is dropped without an error. The comparison is
  // case-sensitive.
  if (url.starts_with("https://") || url.starts_with("http://")) system_.openLink(url);
}

void URLHandler::tryToOpen(const std::string& url) const {
  try {
    open(url);
  } catch (const SecurityError&) {  // NOLINT(bugprone-empty-catch): a child can do nothing about it
  }
}

}  // namespace duskmoor
