// Pimsy and Liam come in. She tries on the angel-devil dress, he gets claws, and her skeleton dress frightens him.
#include "levels/rooms/costumes/Step9_Duskmoor.h"

namespace duskmoor {

void Step9_Duskmoor::dressingUpWishes() {
  // openDoor only starts the door clip. The pair's way in continues in newDoorDone and
  // doorConeInDone, and only the latter asks for the front place.
  tap({.asker = P, .order = "openDoor", .pick = "hitDoorNew", .point = "doorNewLbl", .patient = true}, &Self::openDoor);
  // Both children travel as the single carry clip Djodi, and pairAtFront gives each of them a clip
  // of their own again.
  carry({.asker = P,
         .order = "wantFrontPlace",
         .pick = "hitDoorBaby",
         .who = {P, L},
         .carryClip = "Djodi",
         .shows = 1,
         .dropOn = "hitFirstPosition",
         .hand = "firstPostionLbl"},
        &Self::pairAtFront);
  give({.asker = P, .order = "wantAngelDevil", .pick = "angelDressMc"}, &Self::angelDressWorn);
  carry({.asker = P,
         .order = "wantMirror",
         .pick = "pimsy",
         .shows = 2,
         .dropOn = "hitBaby1Place",
         .point = "babyLbl",
         .hand = "baby1Lbl"},
        &Self::pimsyAtMirror);
  carry({.asker = L,
         .order = "wantLiamAkito",
         .pick = "hitLiamplace1",
         .dropOn = "hitLiam1Akito1",
         .point = "liamAkitoLbl",
         .hand = "liam1akito1Lbl"},
        &Self::liamAtCorner);
  // Wearing the nails is an animation, so the wish only sets that pose; the next order is asked
  // for in wearingNailsDone.
  fetch({.asker = L,
         .order = "wantFingernails",
         .pick = "hitFingerNail",
         .shows = "nailsLbl",
         .point = "nailLbl",
         .onPick = [this] { takeFrom("nailMc"); }},
        poses("liam1", "wearingNails"));
  give({.asker = P, .order = "wantSkeltonDress", .pick = "skeletonDressMc"}, &Self::skeletonDressWorn);
}

void Step9_Duskmoor::decideFirstOrder() {
  orderByHand(P, "openDoor");
}

void Step9_Duskmoor::openDoor() {
  child("newDoorMc").gotoAndPlay(2);
  playEffects("sDoor");
}

// The door is hidden before the two walk-in clips start, so that they are not played behind it.
void Step9_Duskmoor::newDoorDone() {
  hide({"newDoorMc"});
  for (const auto* walkIn : {"liam4.mc", "pimsy5.mc"}) child(walkIn).gotoAndPlay(2);
}

void Step9_Duskmoor::doorConeInDone() {
  pose("pimsy5", "normal");
  ask(P, "wantFrontPlace");
}

void Step9_Duskmoor::pairAtFront() {
  enter(L, "liam");
  // She enters already looking at the dresses; wantAngelDevil waits for lookAtDressDone.
  enter(P, "pimsy", "lookAtDress");
  playEffects("pimsySupriseSound");
}

void Step9_Duskmoor::lookAtDressDone() {
  pose("pimsy", "normal");
  ask(P, "wantAngelDevil");
}

// As at each change of dress, the dress clips she may have worn before go back to 1 and the
// wardrobe is told the new costume. Changing one without the other would leave the picture and the
// costume at odds.
void Step9_Duskmoor::angelDressWorn() {
  pose("pimsy", "normal");
  pose("devilDressMc", 1);
  wardrobe_.changePimsyAction(costume::angelDevil);
  ask(P, "wantMirror");
}

// At the mirror her poses go through poseAtMirror, in a fixed chain: smileinAglDevil, then
// devilExp, then normal. Only at the end of it does Liam get his order.
void Step9_Duskmoor::pimsyAtMirror() {
  goToMirror("smileinAglDevil");
  playEffects("pimsyLaughMirror");
}

void Step9_Duskmoor::smileinAglDevilDone() {
  poseAtMirror("devilExp");
  playEffects("tease");
}

void Step9_Duskmoor::devilExpDone() {
  poseAtMirror("normal");
  ask(L, "wantLiamAkito");
}

void Step9_Duskmoor::liamAtCorner() {
  // The mirror scene has to end before Pimsy enters as pimsy2, the clip the following beats pose.
  leaveMirror();
  enter(P, "pimsy2");
  enter(L, "liam1", "thumUp");
}

// Liam's wish for the nails is put off by a laugh and then by a look at them: liamSeesNails sets
// the pose, and thinkNailDone asks.
void Step9_Duskmoor::thumUpDone() {
  pose("pimsy2", "laughTumbsUp");
  pose("liam1", "normal");
  laugh({"laugh"}, &Self::liamSeesNails);
}

void Step9_Duskmoor::liamSeesNails() {
  pose("pimsy2", "normal");
  pose("liam1", "lookFingernails");
}

void Step9_Duskmoor::thinkNailDone() {
  pose("liam1", "normal");
  ask(L, "wantFingernails");
}

void Step9_Duskmoor::wearingNailsDone() {
  pose("liam1", "lookHisNails");
  ask(P, "wantSkeltonDress");
}

// Her change of dress and his shock start together. skelScrryLiamDone then turns the fright into
// clapping, and skeletonLaugh into laughter, before the lot is drawn.
void Step9_Duskmoor::skeletonDressWorn() {
  wardrobe_.changePimsyAction(costume::skeleton);
  pose("angelDressMc", 1);
  pose("pimsy2", "skelScrryLiam");
  pose("liam1", "shockScrry");
  playEffects("liamScared");
}

void Step9_Duskmoor::skelScrryLiamDone() {
  pose({"pimsy2", "liam1"}, "clapAfterSkel");
  laugh({"clap"}, &Self::skeletonLaugh);
}

void Step9_Duskmoor::skeletonLaugh() {
  pose("pimsy2", "laugh");
  pose("liam1", "laughNails1");
  laugh({"laugh", "laughL"}, &Self::randomOrder3);
}

// Draws which dress comes next. The result is used three times, so it is drawn once and kept. If
// it is wantBooDress, thirdActivity_ becomes true and Liam is posed thinking of the ghost mask;
// any other id makes it false and leaves him in his plain nails pose.
void Step9_Duskmoor::randomOrder3() {
  const std::string_view nextOrder3 = stage().random().draw(itemArray3_);
  thirdActivity_ = nextOrder3 == "wantBooDress";
  pose("pimsy2", "normal");
  pose("liam1", thirdActivity_ ? "thinkFrGostMsk" : "ExpNormalNail");
  ask(P, nextOrder3);
}

}  // namespace duskmoor
