/*
 * Runs the launcher and the game on a recording system and recording audio, and moves them on one
 * tick at a time. openLevel and openTutorial check the level, go through startGame, clear away
 * whatever pause or exit screen was left, and set currentLevel before the page or level is made.
 */
#include "drive/HeadlessGame.h"

#include <array>
#include <stdexcept>

#include "sound/SoundController_Duskmoor.h"

namespace duskmoor {

// The stage is given the system and the audio, and the launcher is built on the stage, so the
// members must stay declared in this order.
HeadlessGame::HeadlessGame(const GameSetup& setup)
    : system_(setup.size, setup.cpu, setup.movies),
      stage_(system_, audio_, setup.seed),
      launcher_(startLauncher(stage_, setup.levels)),
      camera_(setup.size) {}

std::string_view HeadlessGame::screen() const {
  constexpr std::array names{"welcome", "instruction", "credit", "tutorial", "level", "win", "lose"};
  // Ties the names to ScreenKind: with lose as the last value, a kind added before it stops the
  // build until a name is added too.
  static_assert(names.size() == static_cast<std::size_t>(ScreenKind::lose) + 1);
  return document() == nullptr ? "launcher" : names.at(static_cast<std::size_t>(document()->screenKind()));
}

void HeadlessGame::tick() {
  // Sound goes first, so one that starts during this tick has not aged yet when the tick ends.
  audio_.pass(1.0 / stage_.tickRate());
  stage_.tick();
}

Duskmoor& HeadlessGame::startGame() {
  if (document() == nullptr) {
    launcher_.loadGameMovie();
    stage_.finishLoads();
  }
  if (!launcher_.gameStarted()) {
    throw std::runtime_error("the game did not start" + (system_.errors.empty() ? "" : ": " + system_.errors.back()));
  }
  return *document();
}

void HeadlessGame::openLevel(int level) {
  if (level < firstRoom || level > hallwayLevel) throw std::invalid_argument("the levels are 7 to 13");
  jumpToLevel(startGame(), level);
}

namespace {

// What a player would have left behind on the way to a room.
void leaveWhereItIs(Duskmoor& game) {
  game.removeExitScreen();
  if (game.state().Paused) game.unpauseGame();
  game.state().isLevelUp = false;
  game.soundController().stopAllSoundEffects();
}

}  // namespace

void HeadlessGame::openTutorial(int level) {
  if (level < firstRoom || level >= hallwayLevel) throw std::invalid_argument("the rooms are 7 to 12");
  Duskmoor& game = startGame();
  leaveWhereItIs(game);
  game.state().currentLevel = level;
  game.createTutorial();
}

void jumpToLevel(Duskmoor& game, int level) {
  leaveWhereItIs(game);
  game.state().currentLevel = level;
  if (level != hallwayLevel) game.createTutorial();
  game.startLevel();
}

}  // namespace duskmoor
