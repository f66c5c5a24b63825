// The first visit: a knock at door 5, a word with the teacher, and the child shows her back in.

#include "levels/hallway/Step13_Duskmoor.h"

namespace duskmoor {
namespace {

constexpr int still = 1;
constexpr int knocking = 2;

constexpr int handOnTeacher = 3;
constexpr int handInHerDoorway = 4;

}  // namespace

// Ties each animation to the method that carries the scene on. The parts without an animation are
// timed by startOpeningScene() and answerKnock().
void Step13_Duskmoor::scriptOpeningScene() {
  const auto on = [this](std::string_view clip, Frame state) { return ClipScript(*this, child(clip), state); };
  on("knockMc", knocking).at(3, effect("knock")).loop(40);
  on("mam1", "comeAnim").once(13, &Step13_Duskmoor::teacherCame);
  on("pimsy", "talkAnim1")
      .at(7, effect("talk"))
      .at(61, [this] { effects_.stopEffects("talk"); })
      .once(65, &Step13_Duskmoor::pimsyTalkDone);
  on("mam2", "talkAnim1").once(60, &Step13_Duskmoor::mamTalkDone);
  on("pimsy", "talkAnim2").at(11, effect("ok")).once(26, &Step13_Duskmoor::okDone);
  on("mam1", "goAnim").once(6, &Step13_Duskmoor::teacherGone);
  on("door5", Door::closingBehindTeacher).once(15, &Step13_Duskmoor::doorClosed);
}

void Step13_Duskmoor::startOpeningScene() {
  // These waits all count from the same tick, so the steps come at ticks 25, 95, 115, 135 and 185,
  // not one wait after another. The scene then rests until door5 is pressed.
  sequencer_.after(25, &Step13_Duskmoor::lookAround);
  sequencer_.after(95, [this] { pose("pimsy", "noOneAnim"); });
  sequencer_.after(115, [this] { pose("knockMc", knocking); });
  sequencer_.after(135, [this] { pose("pimsy", "fr_view1"); });
  sequencer_.after(185, &Step13_Duskmoor::askWhoKnocks);
}

void Step13_Duskmoor::lookAround() {
  pose("pimsy", "watch");
  playEffects("watch");
}

void Step13_Duskmoor::askWhoKnocks() {
  pose("pimsy", "normal");
  order("fr_openDoor");
}

void Step13_Duskmoor::answerKnock() {
  // With the order cleared, a second press on door5 no longer passes asksFor(), so the door is
  // answered once.
  serve();
  pose("pimsy", "fr_view1");
  pose("knockMc", still);
  effects_.stopEffects("knock");
  pose("door5", Door::opening);
  playEffects("door1");
  sequencer_.after(40, &Step13_Duskmoor::teacherComes);
}

void Step13_Duskmoor::teacherComes() {
  pose("mam1", "comeAnim");
  playEffects("appear");
}

void Step13_Duskmoor::teacherCame() {
  pose("mam1", "blank");
  pose("mam2", "fr_view1");
  child("mam2").setPresses(Presses::whole);
  pose("pimsy", "talkAnim1");
}

void Step13_Duskmoor::pimsyTalkDone() {
  pose("mam2", "talkAnim1");
  pose("pimsy", "fr_view1");
}

void Step13_Duskmoor::mamTalkDone() {
  pose("mam2", "fr_view1");
  pose("pimsy", "talkAnim2");
}

void Step13_Duskmoor::okDone() {
  pose("pimsy", "normal");
  pose("mam2", "normal");
  // The teacher takes presses from teacherCame() on, but pick() acts on them only once this is
  // set, so she cannot be lifted during the talk.
  nextAction1_ = "pickMe";
  hands_.point(handOnTeacher);
}

void Step13_Duskmoor::pickTeacher() {
  // Only the teacher's order is cleared. serve() is for Pimsy's, which has the bubble and the mood
  // clock.
  nextAction1_.clear();
  pose("mam2", "blank");
  hands_.pickUp(child("Dmam"));
  hands_.point(handInHerDoorway);
  child("hitDoor1").setPresses(Presses::whole);
}

void Step13_Duskmoor::dropTeacher() {
  Hands::park(child("hitDoor1"), offStage);
  hands_.removeDragObject();
  hands_.stopPointing();
  // An init() that finds this set skips the scene and goes straight to decideOrder().
  state().openDoor = true;
  pose("mam1", "goAnim");
}

void Step13_Duskmoor::teacherGone() {
  pose("mam1", "blank");
  pose("door5", Door::closingBehindTeacher);
  playEffects("doorClose");
}

void Step13_Duskmoor::doorClosed() {
  pose("door5", Door::closed);
  // Here the first visit joins the course of every other one.
  decideOrder();
}

}  // namespace duskmoor
