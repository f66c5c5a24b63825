/*
 * Runs the main menu together with a scene scripted on the frames of two child clips. `startScene`
 * sets the door playing, the door's frames bring Pimsy in, and her own poses then lead from one to
 * the next. Buttons act through the document, whatever the scene is doing.
 */
#include "frame/screens/Welcome_Duskmoor.h"

#include <algorithm>
#include <array>

#include "frame/ClipScripts.h"

namespace duskmoor {
namespace {

constexpr std::array menuButtons{"BtnPlay", "BtnInstruction", "BtnCredit", "BtnMoreGame"};

}  // namespace

Welcome_Duskmoor::Welcome_Duskmoor(Duskmoor& document)
    : Screen(document, "Welcome_Duskmoor", ActsOn::click, {menuButtons.begin(), menuButtons.end()}),
      door_(child("door")),
      pimsy_(child("pimsy")) {
  scriptScene();
}

void Welcome_Duskmoor::init() {
  Screen::init();
  // She stays blank until the door reaches frame 37.
  pimsy_.gotoAndStop("blank");
  hideUnlessLinksAreOn({"BtnMoreGame"});
}

void Welcome_Duskmoor::remove() {
  // Puts both clips back and stops the scene's sounds, so that nothing of it goes on under the
  // next screen.
  door_.gotoAndStop(1);
  pimsy_.gotoAndStop("blank");
  for (const SoundId id :
       {SOUND_APPEARS, SOUND_PIMSYTALK, SOUND_FIRE, SOUND_SHOCK, SOUND_LAUGH, SOUND_TENSED, SOUND_WDOOR, SOUND_PDOOR}) {
    sounds().stopSound(id);
  }
  Screen::remove();
}

void Welcome_Duskmoor::startScene() {
  door_.gotoAndPlay(2);
  sounds().playSound(SOUND_FIRE);
}

void Welcome_Duskmoor::onButton(std::string_view name) {
  if (name == "BtnPlay") {
    // Must come first, because `startLevel` opens whatever level is current.
    state().currentLevel = hallwayLevel;
    document().startLevel();
  }
  if (name == "BtnInstruction") document().createInstruction();
  if (name == "BtnCredit") document().createCreditScreen();
  if (name == "btnClose") document().closeGame();
  // `btnClose` is not in the list and so makes no selection sound.
  if (std::ranges::find(menuButtons, name) != menuButtons.end()) sounds().playSound(SOUND_SELECTION);
}

void Welcome_Duskmoor::scriptScene() {
  // The inner function copies `this` and the id, since it is called long after `scriptScene` has
  // returned.
  const auto effect = [this](SoundId id) { return [this, id] { sounds().playSound(id); }; };
  const auto hush = [this] { sounds().stopSound(SOUND_PIMSYTALK); };
  const auto calmDown = [this] { pimsy_.gotoAndStop("normal"); };
  const auto on = [this](std::string_view pose) { return ClipScript(*this, pimsy_, pose); };

  // `startScene` enters at frame 2, so the order is the door's first sound at 11, Pimsy at 37 and
  // its second sound at 40.
  ClipScript(*this, door_)
      .at(11, effect(SOUND_WDOOR))
      .at(37, &Welcome_Duskmoor::pimsyComes)
      .at(40, effect(SOUND_PDOOR))
      .once(43);
  // Her arrival leads to "talkAnim" at frame 25, and that to "normal" at frame 45, with the
  // talking sound stopped at 40.
  on("comeAnim").at(12, effect(SOUND_SHOCK)).handOver(25, "talkAnim");
  on("talkAnim").at(10, effect(SOUND_PIMSYTALK)).at(40, hush).handOver(45, "normal");
  // From here two poses alternate: "normal" is set to 10 passes before she grows tense, "tense" to
  // 5 before she calms down.
  on("normal").countedLoop({.countFrame = 11, .passes = 10}, &Welcome_Duskmoor::pimsyGrowsTense);
  on("tense").countedLoop({.countFrame = 11, .passes = 5}, calmDown);
}

void Welcome_Duskmoor::pimsyComes() {
  sounds().playSound(SOUND_APPEARS);
  pimsy_.gotoAndStop("comeAnim");
}

void Welcome_Duskmoor::pimsyGrowsTense() {
  sounds().playSound(SOUND_TENSED);
  pimsy_.gotoAndStop("tense");
}

}  // namespace duskmoor
