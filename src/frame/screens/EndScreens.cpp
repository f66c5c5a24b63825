/*
 * Closes a game by adding up the totals of all levels and choosing a smiley. Both endings run the
 * shared `init` first, then set their own smiley frame.
 */
#include "frame/screens/EndScreens.h"

#include "runtime/Stage.h"

namespace duskmoor {
namespace {

constexpr int roomCount = lastRoom - firstRoom + 1;
constexpr int lowestRank = 3;
constexpr int consolingSmiley = 4;

}  // namespace

void EndScreen::init() {
  Screen::init();
  stage().system().showPointer();

  int scores = 0;
  for (const ScoreRecord& record : state().scoreArr) scores += record.total;
  child("finalScore").setText(std::to_string(scores));

  sounds().stopAllSoundEffects();
  // The game is over, so no room or hallway stays current.
  state().currentLevel = noLevel;
  hideUnlessLinksAreOn({"BtnMoreGame", "imgLinks"});
}

void EndScreen::onButton(std::string_view name) {
  if (name == "BtnPlayAgain") {
    document().createWelcome();
    sounds().playSound(SOUND_SELECTION);
  }
  if (name == "btnClose") document().closeGame();
}

void YouWin_Duskmoor::init() {
  EndScreen::init();
  // The rooms' mean rank, rounded up: only six best ranks make a best game.
  const int star = (state().starCount + roomCount - 1) / roomCount;
  state().star = star;
  // A `starCount` of 6 gives (6 + 5) / 6 = 1, 7 to 12 give 2, and 13 gives 3. Any rank other than
  // 1 or 2, even 0, shows the third smiley.
  child("mySmiley").gotoAndStop(star == 1 || star == 2 ? star : lowestRank);
}

void YouLose_Duskmoor::init() {
  EndScreen::init();
  child("mySmiley").gotoAndStop(consolingSmiley);
}

}  // namespace duskmoor
