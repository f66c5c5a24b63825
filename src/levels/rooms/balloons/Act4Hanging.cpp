// The man comes back, the balloons are hung up, and Pimsy wears the butterfly.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

// Ties each order id to the beat that follows it. The ids must match those passed to order() in
// the beats below. The three balloons vanish when picked up and come back as the single clip
// allBaloon in balloonsHung.
void Step8_Duskmoor::hangingWishes() {
  carry({.asker = M, .order = "pickMe1", .pick = "man1", .dropOn = "hitMan1", .hand = 23}, &Self::manBackAtStand);
  fetch({.asker = M,
         .order = "hangBaloon",
         .pick = "hitBaloon",
         .shows = "fr_allBaloon",
         .dropOn = "hitBaloon1",
         .point = 8,
         .hand = 9,
         .onPick = hides({"baloon1", "baloon2", "baloon3"})},
        &Self::balloonsHung);
  give({.asker = P, .order = "wantHat", .pick = "band1", .dropOn = "pimsy3.hit"}, &Self::hatGiven);
  tap({.asker = M, .order = "closeTable", .pick = "hitTableNew", .point = 12}, &Self::tableClosed);
}

void Step8_Duskmoor::manCame() {
  enter(M, "man1");
  placeBubble(M, {.x = 116, .y = 140, .scaleX = -1});
  order(M, "pickMe1");
}

// Entering in lookBaloon1 drives the next steps: its frame 9 calls showThumb, and frame 34 of
// thumbAnim calls thumbShown, which opens hangBaloon.
void Step8_Duskmoor::manBackAtStand() {
  pose("door", 2);
  playEffects("doorClose");
  placeBubble(M, {.x = 490, .y = 262, .scaleX = 1});
  enter(M, "man", "lookBaloon1");
}

void Step8_Duskmoor::showThumb() {
  pose("man", "thumbAnim");
  pose("jake3", "lookMan");
  pose("pimsy3", "lookMan1");
  pose("liam3", "lookMan2");
}

void Step8_Duskmoor::thumbShown() {
  pose({"man", "liam3", "jake3", "pimsy3"}, "normal");
  order(M, "hangBaloon");
}

void Step8_Duskmoor::balloonsHung() {
  show({"allBaloon"});
  pose({"pimsy3", "jake3"}, "lookMan");
  pose("liam3", "lookMan2");
  talk(M, "talkAnim1", {"fr_know"}, &Self::childrenLaugh);
}

void Step8_Duskmoor::childrenLaugh() {
  pose("man", "normal");
  pose({"pimsy3", "jake3"}, "laugh");
  pose("liam3", "laugh2");
  // The reset to normal and the wantHat order wait in the laugh's follow-up, so Pimsy asks only
  // after the laughing.
  laugh({"laugh", "laughL", "laughJ"}, [this] {
    pose({"pimsy3", "liam3", "jake3"}, "normal");
    order(P, "wantHat");
  });
}

// No order is opened here. The story goes on through moveHeadAnim, which calls headMoveDone after
// three counted passes.
void Step8_Duskmoor::hatGiven() {
  pose("pimsy3", "moveHeadAnim");
  pose({"liam3", "jake3"}, "clap");
  playEffects({"happy", "clap"});
}

void Step8_Duskmoor::headMoveDone() {
  show({"band1"});
  pose("pimsy3", "laugh1");
  laugh({"laugh"}, [this] {
    // The clap started in hatGiven goes on under Pimsy's laugh, so it has to be ended here, before
    // the man's next order.
    stopSound(SOUND_CLAP);
    pose({"pimsy3", "liam3", "jake3", "man"}, "normal");
    order(M, "closeTable");
  });
}

void Step8_Duskmoor::tableClosed() {
  pose("man", "normal");
  pose("table1", 2);
  // These belong to the table scene. The gift, toys and camera are left out because later wishes
  // still pick them.
  hide({"pimsy3.innerTable", "pen", "ribbon", "band", "band1", "baloon", "pump1", "pump2", "pump3"});
  order(M, "pickAll");
}

}  // namespace duskmoor
