// The children gather at the fire, and the pot and the water are fetched.
#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {

// The drop spot of this carry, hitJodi1, is where the children are picked up again for the candy
// game.
void Step10_Duskmoor::cauldronWishes() {
  carry({.asker = P,
         .order = "pickUs",
         .pick = "hitJodi",
         .who = {P, L, J},
         .carryClip = "Djodi1",
         .dropOn = "hitJodi1",
         .hand = 4},
        &Self::childrenAtCauldron);
  give({.asker = P, .order = "wantPot", .pick = "pot", .dropOn = "hitPot", .hand = 5}, &Self::potOnFire);
  // Frame 2 of pot1 is the water being poured in; its script calls waterDroped at frame 24.
  give({.asker = M, .order = "wantWater", .pick = "water", .dropOn = "hitPot1", .hand = 6}, [this] { pour(2); });
}

void Step10_Duskmoor::childrenAtCauldron() {
  enter(P, "pimsy2", "fr_view3");
  enter(L, "liam2", "fr_view2");
  enter(J, "jas2");
  // This must come after enter, since moveBubble measures from the clip now in the slot.
  moveBubble(P, Side::left);
  pose("witch1", "fr_view1");
  talk(J, "talkAnim", {"fr_badPotion", 2}, &Self::witchReassures);
}

void Step10_Duskmoor::witchReassures() {
  poseChildren("fr_view2");
  talk(M, "talkAnim", {"fr_you"}, [this] { allAgree("fr_ok1", &Self::pimsyThinks); });
}

// Nothing is chained here: the script lets thinkAnim pass three times and then calls
// pimsyThinkDone.
void Step10_Duskmoor::pimsyThinks() {
  pose("pimsy2", "thinkAnim");
  poseFriends("normal");
}

void Step10_Duskmoor::pimsyThinkDone() {
  pose("pimsy2", "normal");
  order(P, "wantPot");
}

void Step10_Duskmoor::potOnFire() {
  // Stays false through the thumbs-up and the laugh after it, until witchWantsWater sets it again.
  // A break in that chain would leave it false.
  canPick = false;
  show({"pot1"});
  poseChildren("fr_view2");
  pose("witch1", "tumbsUpAnim");
}

void Step10_Duskmoor::witchThumbShown() {
  pose("witch1", "normal");
  poseChildren("laugh");
  laugh({"laugh", "laughJ", "laughL"}, &Self::witchWantsWater);
}

void Step10_Duskmoor::witchWantsWater() {
  canPick = true;
  poseChildren("normal");
  pose("door", 2);
  order(M, "wantWater");
}

// Takes a frame number or a label: 2 for the water, names such as sugarAnim for what comes from
// the shelf.
void Step10_Duskmoor::pour(Frame pouring) {
  pose("witch1", "normal");
  pose("pot1", pouring);
}

void Step10_Duskmoor::waterDroped() {
  putBack("water");
  // The jug is back on view but empty, so it no longer takes presses.
  child("water").setPresses(Presses::none);
  order(M, "wantColor");
}

}  // namespace duskmoor
