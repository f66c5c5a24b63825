// Pimsy is set down, and finds that the balloon man's nose makes a ghostly voice.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// The wishes are set up once, from the constructor; each waits until an order with its asker and
// name is raised, and its last argument then moves the scene on. setScreen raises pickPimsy,
// wantsBalloonMan raises pickMe and touch1Done raises touchAgain.
void Step7_Duskmoor::balloonManWishes() {
  carry({.asker = P, .order = "pickPimsy", .pick = "pimsy8", .dropOn = "hitPimsyFloor", .hand = 15, .barFrame = 7},
        &Self::pimsySetDown);
  carry({.asker = P, .order = "pickMe", .pick = "pimsy1", .dropOn = "hitPimsyBaloon", .hand = 2},
        [this] { enter(P, "pimsy2", "touchAnim1"); });
  tap({.asker = P, .order = "touchAgain", .pick = "pimsy2", .point = 3}, [this] {
    pose("pimsy2", "touchAnim2");
    pose("balloonMan", "standing");
  });
}

// no1Anim is held back by 5 so that the watch pose is seen first; its counted loop in scriptPimsy
// then calls no1Done.
void Step7_Duskmoor::pimsySetDown() {
  enter(P, "pimsy1", "watch");
  playEffects("watch");
  after(5, [this] {
    pose("pimsy1", "no1Anim");
    playEffects("no1");
  });
}

void Step7_Duskmoor::no1Done() {
  talk(P, "talkAnim", {"fr_where", 3}, poses("pimsy1", "lookBaloon"));
}

void Step7_Duskmoor::lookBaloonDone() {
  pose("pimsy1", "laugh");
  laugh({"laugh"}, &Self::wantsBalloonMan);
}

void Step7_Duskmoor::wantsBalloonMan() {
  pose("pimsy1", "normal");
  placeBubble(P, {.x = 287.7, .y = 100, .scaleX = 1});
  order(P, "pickMe");
}

void Step7_Duskmoor::ghostVoice() {
  playEffects("ghost");
  pose("voiceMc", 2);
}

void Step7_Duskmoor::ghostVoiceOff() {
  stopSound(SOUND_GHOST);
  pose("voiceMc", 1);
}

void Step7_Duskmoor::touch1Done() {
  pose("pimsy2", "normal");
  pose("balloonMan", "haunted");
  orderByHand(P, "touchAgain");
}

void Step7_Duskmoor::touch2Done() {
  placeBubble(P, {.x = 303.1, .y = 95.7, .scaleX = -1});
  pose("pimsy2", "lookAnim");
}

void Step7_Duskmoor::wonders() {
  think(P, "fr_think1");
  pose("pimsy2", "thinkAnim");
}

// touchAnim2 starts the ghost voice at its frame 19 and, unlike touchAnim1, does not end it, so
// voiceMc stays on frame 2 through lookAnim and thinkAnim until this point.
void Step7_Duskmoor::thinkDone() {
  closeOrder(P);
  ghostVoiceOff();
  pose("pimsy2", "lookBag");
}

void Step7_Duskmoor::pimsyYesDone() {
  pose("pimsy2", "normal");
  order(P, "wantBag");
}

}  // namespace duskmoor
