// The tattoo man comes in, is brought to his table, and asks who wants a tattoo.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

void Step7_Duskmoor::tattooManWishes() {
  carry({.asker = M, .order = "pickMe", .pick = "man", .dropOn = "hitMan", .hand = 16}, &Self::manAtTable);
}

// Reached when the laughter over the spider ends; comeAnim then calls manCameInside at its frame
// 5.
void Step7_Duskmoor::manComes() {
  pose({"pimsy7", "liam6", "jake7"}, "normal");
  pose("man", "comeAnim");
  playEffects("appear");
}

void Step7_Duskmoor::manCameInside() {
  enter(M, "man", "talkAnim");
  pose({"pimsy7", "liam6"}, "fr_view2");
  pose("jake7", "fr_view3");
}

// The three children greet together. The clip of pimsy7 plays all three hello sounds, so Liam's
// talk is silent and Jake is merely posed. childrenGreeted follows Pimsy's talk alone.
void Step7_Duskmoor::manHelloDone() {
  pose("man", "fr_view1");
  talk(P, "talkAnim3", {"fr_hi"}, &Self::childrenGreeted);
  talk(L, "talkAnim2", {"fr_hi"});
  pose("jake7", "talkAnim3");
}

void Step7_Duskmoor::childrenGreeted() {
  pose({"pimsy7", "liam6"}, "fr_view2");
  pose("jake7", "fr_view3");
  pose("man", "normal");
  order(M, "pickMe");
}

void Step7_Duskmoor::manAtTable() {
  enter(M, "man1");
  pose({"pimsy7", "liam6", "jake7"}, "lookAnim1");
  talk(M, "talkAnim", {"fr_whoWant", 2}, &Self::whoWantsAsked);
}

// pickAll is answered in bookWishes, where the three children are carried off together.
void Step7_Duskmoor::whoWantsAsked() {
  pose({"man1", "pimsy7", "liam6", "jake7"}, "normal");
  placeBubble(M, {.x = 160.7, .y = 106, .scaleX = -1, .scaleY = -1});
  order(M, "pickAll");
}

}  // namespace duskmoor
