// A spider on the door scares the boys, until Pimsy shows them that it is harmless.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

void Step7_Duskmoor::spiderWishes() {
  tap({.asker = P, .order = "wannaSee", .pick = "pimsy2", .point = 21}, &Self::goToDoor);
  tap({.asker = P, .order = "clickMe", .pick = "pimsy7", .point = 13}, &Self::pimsyShowsSpider);
}

void Step7_Duskmoor::spiderSeen() {
  pose("pimsy2", "normal");
  placeBubble(P, {.x = 87.45, .y = 267, .scaleX = 1, .scaleY = -1});
  order(P, "wannaSee");
}

// The children change to their clips at the door, and until the book act the methods pose pimsy7,
// liam6 and jake7. Of the two lookDoor clips, liam6's leads on: its frame 13 calls allScare.
void Step7_Duskmoor::goToDoor() {
  blank({"pimsy2", "liam2", "jake2"});
  enter(P, "pimsy7");
  enter(L, "liam6", "lookDoor");
  enter(J, "jake7", "lookDoor");
}

void Step7_Duskmoor::allScare() {
  pose("liam6", "scareAnim");
  pose("jake7", "scareAnim4");
  playEffects({"liamScare", "jakeScare"});
  after(5, &Self::pimsyLaughsAtBoys);
}

void Step7_Duskmoor::pimsyLaughsAtBoys() {
  pose("pimsy7", "laugh");
  laugh({"laugh"}, &Self::pimsyHasIdea);
}

void Step7_Duskmoor::pimsyHasIdea() {
  pose("pimsy7", "thinkAnim1");
  placeBubble(P, {.x = 164.1, .y = 103, .scaleX = 1, .scaleY = 1});
  think(P, "fr_think3");
}

void Step7_Duskmoor::ideaDone() {
  pose("pimsy7", "normal");
  order(P, "clickMe");
}

// The boys just listen; the scene goes on when seeAnim reaches frame 70 and calls makeAnim.
void Step7_Duskmoor::pimsyShowsSpider() {
  pose("pimsy7", "seeAnim");
  pose("liam6", "fr_view1");
  pose("jake7", "fr_view2");
}

void Step7_Duskmoor::makeAnim() {
  pose({"pimsy7", "liam6", "jake7"}, "normal");
  pose("spider", 3);
  // The spider's movement is in the nested mc, so it has to be started by itself after the frame
  // change. scriptProps cuts its sound at frame 12 and ends it at 22.
  child("spider.mc").gotoAndPlay(2);
  playEffects("spider");
  after(5, &Self::allLaughAtSpider);
}

void Step7_Duskmoor::allLaughAtSpider() {
  pose("pimsy7", "laugh5");
  pose({"liam6", "jake7"}, "laugh");
  laugh({"laugh", "laughL", "laughJ"}, &Self::manComes);
}

}  // namespace duskmoor
