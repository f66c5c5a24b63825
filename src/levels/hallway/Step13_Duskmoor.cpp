/*
 * Runs the hallway by ticking its helpers and turning presses into steps of the story. An order
 * starts in order(), waits in the bubble until actHint() reports it shown, and ends in serve(). A
 * press is tried as a drop and then as a pick, and pick() acts only on what the pending order
 * allows.
 */
#include "levels/hallway/Step13_Duskmoor.h"

#include <utility>

namespace duskmoor {
namespace {

constexpr int bubbleDelay = 30;
constexpr int moodStep = 120;

EffectTable effectTable() {
  return {
      {"watch", SOUND_WATCH}, {"knock", SOUND_KNOCK}, {"appear", SOUND_APPEARS},      {"talk", SOUND_PIMSYTALK},
      {"ok", SOUND_PIMSYOK},  {"door1", SOUND_DOOR1}, {"doorClose", SOUND_DOORCLOSE},
  };
}

}  // namespace

Step13_Duskmoor::Step13_Duskmoor(Duskmoor& document)
    : Step_Duskmoor(document, "Step13_Duskmoor"),
      pimsy_(child("pimsy")),
      effects_(soundController(), effectTable(), [this] { return state()._back1; }),
      bubble_(child("bubble"), bubbleDelay, [this] { actHint(); }),
      mood_(effects_, {.voice = pimsyVoice, .stepTicks = moodStep}),
      hands_(*this, offStage),
      sequencer_(*this) {
  setScreen();
  scriptOpeningScene();
  scriptDoors();
}

void Step13_Duskmoor::setScreen() {
  const auto keepOffStage = [this](std::string_view who) {
    pose(who, "blank");
    child(who).setPresses(Presses::none);
  };
  keepOffStage("mam1");
  keepOffStage("mam2");
  for (const Door& door : doors) keepOffStage(door.goingIn);
  child("hitDoor1").setPresses(Presses::none);
}

void Step13_Duskmoor::init() {
  if (!state().isOutGoingLinks) child("circleLogo").setVisible(false);
  // While this flag is set, onEnter() returns at once and the effects' silent test is true, so it
  // is cleared before any order or timed step begins.
  state()._back1 = false;
  if (state().openDoor) {
    decideOrder();
  } else {
    startOpeningScene();
  }
}

void Step13_Duskmoor::onEnter() {
  if (state().isLevelUp || state().Paused || state()._back1) return;
  hands_.attachHand();
  mood_.stopLoopSounds(pimsy_);
  // Steps run before the bubble ticks, so an order placed by a step starts its delay on the same
  // tick.
  sequencer_.tick();
  bubble_.tick(nextAction_);
  mood_.react(&pimsy_);
}

void Step13_Duskmoor::onDown(const PointerEvent& event) {
  const std::string& str = event.target.name();
  if (str == "btnPause") pause();
  // The drop comes first, so that the test below sees empty hands after it. A press that misses
  // the target leaves the clip carried and picks nothing.
  drop(event.position);
  if (canPick_ && hands_.dragObject() == nullptr) pick(str);
}

void Step13_Duskmoor::pause() {
  hands_.hideHand();
  if (state().Paused) return;
  document().pauseGame();
  state().Paused = true;
}

// A drop goes by where the press is, whatever it landed on.
void Step13_Duskmoor::drop(Point point) {
  if (carrying("Dmam") && child("hitDoor1").hitTestPoint(point)) dropTeacher();
  // door_ is not null here: Dpimsy is lifted only on the "pickMe" order, and openDoor() sets both.
  if (carrying("Dpimsy") && child(door_->name).hitTestPoint(point)) dropPimsy();
}

void Step13_Duskmoor::pick(std::string_view str) {
  if (str == "pimsy" && asksFor("pickMe")) pickPimsy();
  if (str == "mam2" && nextAction1_ == "pickMe") pickTeacher();
  if (str == "door5" && asksFor("fr_openDoor")) answerKnock();
  for (const Door& door : doors) {
    // Only one door can answer a press, since openDoor() replaces the order and closes the bubble.
    if (str == door.name && asksFor(door.order)) openDoor(door);
  }
}

bool Step13_Duskmoor::carrying(std::string_view carryClip) const {
  return hands_.dragObject() != nullptr && hands_.dragObject()->name() == carryClip;
}

Beat Step13_Duskmoor::effect(std::string_view key) {
  return [this, key] { playEffects(key); };
}

void Step13_Duskmoor::order(std::string action) {
  nextAction_ = std::move(action);
  bubble_.request();
}

void Step13_Duskmoor::actHint() {
  constexpr int handOnKnockingDoor = 11;
  // Patience runs from the moment the order can be served, so the bubble's delay does not use it
  // up.
  mood_.startClock();
  if (nextAction_ == "fr_openDoor") hands_.point(handOnKnockingDoor);
}

// Wipes the order and the hint hand, so callers set a new order or point the hand after this call.
void Step13_Duskmoor::serve() {
  nextAction_.clear();
  bubble_.close();
  mood_.calm();
  hands_.stopPointing();
}

}  // namespace duskmoor
