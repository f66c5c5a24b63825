// While Pimsy admires the boo dress, Liam puts on the ghost mask and gives her a fright. They make it up.
#include "levels/rooms/costumes/Step9_Duskmoor.h"

namespace duskmoor {

// Liam's mask takes three wishes: a tap sends him towards it, a fetch puts it on him, and
// wantFloorMask brings it back after the fright. The fetch sets maskMc to 2, and maskPutBack
// returns it to 1.
void Step9_Duskmoor::booWishes() {
  give({.asker = P, .order = "wantBooDress", .pick = "booDressMc"}, &Self::booDressWorn);
  tap({.asker = L, .order = "wantMask", .pick = "liam1", .point = "liam1Lbl"}, &Self::goNearMask);
  fetch({.asker = L,
         .order = "wantMask1",
         .pick = "hitMaskPlace",
         .shows = "maskMc",
         .point = "maskLbl",
         .onPick = poses("maskMc", 2)},
        &Self::maskGiven);
  // The one wish answered by rubbing: it needs 20 moves over hitFacePlace, which pimsyComforted
  // then hides.
  rub({.asker = P, .order = "wantMoveHand", .pick = "hitFacePlace", .moves = 20, .patient = true},
      &Self::pimsyComforted);
  give({.asker = L, .order = "wantFloorMask", .pick = "mask1", .dropOn = "hitMaskPlace", .hand = "maskLbl"},
       &Self::maskPutBack);
}

// Resets both of the other dresses, since the draw decides which she wore before this one.
void Step9_Duskmoor::booDressWorn() {
  pose({"devilDressMc", "skeletonDressMc"}, 1);
  wardrobe_.changePimsyAction(costume::booDress);
  pose("pimsy2", "laughBooDress");
  laugh({"laugh"}, &Self::liamWantsMask);
}

void Step9_Duskmoor::liamWantsMask() {
  pose("pimsy2", "normal");
  pose("liam1", "ExpNormalNail");
  ask(L, "wantMask");
}

void Step9_Duskmoor::goNearMask() {
  // He has no mask yet, so a wrong drop still counts against him.
  slot(L).mood.startClock();
  pose("liam1", "goNearMask");
  playEffects("appearSound");
}

// Liam changes clips for the walk: liam1 is blanked before liam2 enters, or he would be seen
// twice. backWithMaskDone makes the same change the other way round.
void Step9_Duskmoor::goNearMaskDone() {
  blank({"liam1"});
  enter(L, "liam2", "lookAtMask");
}

void Step9_Duskmoor::lookAtMaskDone() {
  pose("liam2", "ExpNormalNail");
  ask(L, "wantMask1");
}

// Two animations start together, Liam putting on the mask and Pimsy at the mirror. Only the
// mirror's end, in booDressAnimDone, sends him back to her.
void Step9_Duskmoor::maskGiven() {
  pose("liam2", "wearingMask");
  goToMirror("booDressAnim");
}

void Step9_Duskmoor::booDressAnimDone() {
  poseAtMirror("normal");
  pose("liam2", "backWithMask");
  playEffects("appearSound");
}

// Pimsy leaves the mirror before she enters as pimsy2, so that both stand in their room clips for
// the fright. Her hitMaskAnim and his scare start in the same beat.
void Step9_Duskmoor::backWithMaskDone() {
  blank({"liam2"});
  leaveMirror();
  enter(L, "liam1", "scraeWithMask");
  enter(P, "pimsy2", "hitMaskAnim");
  playEffects({"scaringPimsy", "PimsyScareSound"});
}

void Step9_Duskmoor::maskDownDone() {
  // The mask on the floor takes presses only from now on; wantFloorMask needs it as the thing to
  // pick up.
  child("mask1").setPresses(Presses::whole);
  pose("pimsy2", "sobbing");
  pose("liam1", "ExpTenseNail");
  playEffects({"sob", "tenseL"});
  ask(P, "wantMoveHand");
}

// Comforting her ends the sobbing, and the apology follows as a chain: his line, her answer, a
// shared laugh, then the order to tidy up. Each step waits for the one before.
void Step9_Duskmoor::pimsyComforted() {
  hide({"hitFacePlace"});
  pose("pimsy2", "normal");
  playEffects("stopSob");
  talk(L, "talkAnim1", {"fr_sryToPimsy"}, &Self::sorrySaid);
}

void Step9_Duskmoor::sorrySaid() {
  pose("liam1", "ExpNormalNail");
  talk(P, "talkAnim1", {"fr_ok1", 2}, &Self::friendsAgain);
}

void Step9_Duskmoor::friendsAgain() {
  pose("pimsy2", "laughJk");
  pose("liam1", "laughP");
  laugh({"laugh", "laughL"}, &Self::liamTidiesUp);
}

void Step9_Duskmoor::liamTidiesUp() {
  pose("pimsy2", "normal");
  pose("liam1", "ExpNormalNail");
  ask(L, "wantFloorMask");
}

// Closes the boo dress part by asking for her own dress again. devilDressWorn then decides between
// the mirror and the table.
void Step9_Duskmoor::maskPutBack() {
  pose("maskMc", 1);
  pose("liam1", "ExpNormalNail");
  ask(P, "wantDevilDress1");
}

}  // namespace duskmoor
