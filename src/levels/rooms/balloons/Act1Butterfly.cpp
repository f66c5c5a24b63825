// The man twists a butterfly, sends the children to his table, and goes out.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::butterflyWishes() {
  // Pimsy asks, but all three are lifted, so each loses the current pose and has to be entered
  // again in childrenAtMan().
  carry({.asker = P,
         .order = "pickUs",
         .pick = "hitJodi1",
         .who = {P, L, J},
         .carryClip = "Djodi1",
         .dropOn = "hitJodi2",
         .point = 2,
         .hand = 3,
         .barFrame = 7},
        &Self::childrenAtMan);
  give({.asker = M, .order = "wantBand", .pick = "band"}, &Self::bandGiven);
  // serve() switched "hitJodi2" off as the drop area of the first carry; offer() switches it on
  // again when this order opens. With no `point`, a carry shows no hint until the children are
  // lifted.
  carry({.asker = P,
         .order = "pickUs1",
         .pick = "hitJodi2",
         .who = {P, L, J},
         .carryClip = "Djodi1",
         .dropOn = "hitJodi3",
         .hand = 5},
        &Self::childrenAtTable);
  // Neither `who` nor `carryClip` is given, so the man himself is lifted on his own carry clip.
  carry({.asker = M, .order = "wannaGo", .pick = "man", .dropOn = "hitDoor", .point = 6, .hand = 22}, &Self::manLeaves);
}

void Step8_Duskmoor::lookAround() {
  after(20, poses({"liam1", "pimsy1", "jake1"}, "lookAnimal"));
  after(55, poses("man", "lookKidAnim"));
  after(80, [this] {
    pose({"liam1", "pimsy1", "jake1"}, "normal");
    order(P, "pickUs");
  });
}

void Step8_Duskmoor::childrenAtMan() {
  enter(P, "pimsy2", "fr_view2");
  enter(L, "liam2", "fr_view2");
  enter(J, "jake2", "fr_view2");
  pose("man", "talkAnim");
}

void Step8_Duskmoor::comeKids() {
  pose({"man", "liam2", "jake2", "pimsy2"}, "normal");
  order(M, "wantBand");
}

void Step8_Duskmoor::bandGiven() {
  pose({"liam2", "pimsy2", "jake2"}, "fr_view2");
  pose("man", "bandAnimLoop");
}

void Step8_Duskmoor::bandReady() {
  pose("man", "normal1");
  pose({"liam2", "jake2"}, "clap");
  pose("pimsy2", "clap1");
  laugh({"clap"}, &Self::pimsyAdmires);
}

void Step8_Duskmoor::pimsyAdmires() {
  pose({"liam2", "jake2"}, "normal");
  talk(P, "talkAnim", {"fr_wow", 2}, &Self::boysWantOne);
}

void Step8_Duskmoor::boysWantOne() {
  pose("pimsy2", "normal");
  talk(J, "talkAnim", {"fr_also"}, &Self::manSaysWait);
  // Both boys speak at the same time, but only Jake's line leads on. If Liam's did too,
  // manSaysWait() would run twice.
  talk(L, "talkAnim", {"fr_also"}, poses("liam2", "normal"));
}

void Step8_Duskmoor::manSaysWait() {
  pose({"pimsy2", "jake2", "liam2"}, "lookMan");
  talk(M, "talkAnim2", {"fr_wait"}, &Self::childrenAgreeToWait);
}

void Step8_Duskmoor::childrenAgreeToWait() {
  pose("man", "lookBaloon");
  show({"band1"});
  pose({"liam2", "jake2"}, "talkAnim1");
  talk(P, "talkAnim", {"fr_ok"}, &Self::wantToSit);
}

void Step8_Duskmoor::wantToSit() {
  pose({"pimsy2", "jake2", "liam2", "man"}, "normal");
  // Only the position changes; the bubble keeps its scale. It is moved before the order so that it
  // does not open in the old place.
  placeBubble(P, {.x = 652, .y = 320});
  order(P, "pickUs1");
}

void Step8_Duskmoor::childrenAtTable() {
  enter(P, "pimsy3");
  enter(L, "liam3");
  enter(J, "jake3");
  pose("table", 2);
  order(M, "wannaGo");
}

void Step8_Duskmoor::manLeaves() {
  // The lift took the man's current pose away and "man1" is not entered, so slot M has no pose
  // from here on.
  pose("man1", "goAnim");
  playEffects("appear");
}

}  // namespace duskmoor
