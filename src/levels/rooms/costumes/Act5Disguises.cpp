// A monster's head, ears, a mustache and fangs; and in the end an eye mask for each of them.
#include "levels/rooms/costumes/Step9_Duskmoor.h"

namespace duskmoor {

// These orders run in one fixed line: head mask, ears, mustache, head mask off, hair band, teeth,
// and an eye mask for Pimsy and then for Liam. Each is asked by the method or clip that ends the
// one before it.
void Step9_Duskmoor::disguiseWishes() {
  give({.asker = P, .order = "wantHeadMask", .pick = "headMaskMc", .dropOn = "hitPimsy3"}, &Self::headMaskWorn);
  fetch({.asker = L,
         .order = "wantEars",
         .pick = "hitEarsPlace",
         .shows = "earsMcLbl",
         .dropOn = "hitLiam3",
         .onPick = hides({"earsMc"})},
        poses("liam3", "earsAnim"));
  fetch({.asker = L,
         .order = "wantMustache",
         .pick = "hitMustachPlace",
         .shows = "mustachMcLbl",
         .dropOn = "hitLiam3",
         .onPick = hides({"mustachMc"})},
        poses("liam3", "mustachAnim"));
  fetch({.asker = P,
         .order = "wantHeadMask1",
         .pick = "hitHeadMaskPlce",
         .shows = "wigMcLbl",
         .dropOn = "dropMaskPlace",
         .point = "headMaskLbl",
         .hand = "dropMaskLbl",
         .onPick = &Self::headMaskLifted,
         .patient = true},
        &Self::headMaskPutDown);
  give({.asker = P, .order = "wantHairBand", .pick = "hairBandMc", .dropOn = "hitPimsy3"}, &Self::hairBandWorn);
  fetch({.asker = P,
         .order = "wantTeeth",
         .pick = "hitToothPlace",
         .shows = "fr_toothMc",
         .dropOn = "hitPimsy3",
         .onPick = hides({"toothMc"})},
        &Self::teethGiven);
  fetch({.asker = P,
         .order = "wantEyeMask",
         .pick = "hitEyeMask",
         .shows = "eyesMaskMc",
         .dropOn = "hitPimsy3",
         .point = "frBlueMaskLbl",
         .onPick = poses("eyesMaskMc", 2)},
        &Self::eyeMasksGiven);
  fetch({.asker = L,
         .order = "wantEyeMask1",
         .pick = "hitEyeMask1",
         .shows = "eyesMaskMc1",
         .dropOn = "hitLiam3",
         .onPick = poses("pimsy3", "normal")},
        &Self::lastMaskGiven);
}

void Step9_Duskmoor::headMaskWorn() {
  wardrobe_.changePimsyAction(costume::headMask);
  // The band shows from here on, though it is asked for only after the mask has been put down.
  show({"hairBandMc"});
  pose("pimsy3", "headMaskAnim");
  playEffects("pimsyLaughMirror");
  ask(L, "wantEars");
}

void Step9_Duskmoor::earsAnimDone() {
  // Kept by the wardrobe as a label of its own, so the ears stay on through Liam's later poses in
  // liam3.
  wardrobe_.changeLiamsHead("fr_withEars");
  pose("liam3", "ExpNormalNail");
  ask(L, "wantMustache");
}

void Step9_Duskmoor::mustachAnimDone() {
  pose("liam3", "clapMustach");
  laugh({"clap"}, &Self::enoughOfHeadMask);
}

void Step9_Duskmoor::enoughOfHeadMask() {
  pose("liam3", "ExpNormalMus");
  pose("pimsy3", "normal");
  ask(P, "wantHeadMask1");
}

// Runs as the mask is picked, so her head changes at once. She stays in maskOff until
// hairBandWorn() sets the normal costume.
void Step9_Duskmoor::headMaskLifted() {
  child("headMaskMc").setPresses(Presses::none);
  wardrobe_.changePimsyAction(costume::maskOff);
}

void Step9_Duskmoor::headMaskPutDown() {
  // Frame 1 is the stand with the mask on it; frame 2 is the empty one.
  pose("headMaskMc", 1);
  ask(P, "wantHairBand");
}

void Step9_Duskmoor::hairBandWorn() {
  wardrobe_.changePimsyAction(costume::normal);
  pose("pimsy3", "lookTableEyes1");
}

// No wish serves this order: it only shows what she has in mind.
void Step9_Duskmoor::pimsyPlots() {
  // The thinking clip ends this order by itself: after six passes pimsyThinkDone() asks for
  // wantTeeth, the one that can be served.
  pose("pimsy3", "thinkFrScare");
  ask(P, "thinkLiamTheeth");
}

void Step9_Duskmoor::pimsyThinkDone() {
  pose("pimsy3", "normal");
  ask(P, "wantTeeth");
}

// She comes in front of him, to lean over.
void Step9_Duskmoor::teethGiven() {
  // Swaps the depth of the two clips. scaryWithTeethDone() makes the same swap again to put them
  // back, so the two calls must stay paired.
  child("pimsy3").swapWith(child("liam3"));
  pose("pimsy3", "waerTeeth");
}

void Step9_Duskmoor::waerTeethDone() {
  hide({"outsideTableMc"});
  // Both clips start together but end apart: Liam's calls mustacheFalls() at frame 15, Pimsy's
  // calls scaryWithTeethDone() at frame 22. The story waits for hers, and his only changes the
  // scene in between.
  pose({"pimsy3", "liam3"}, "scaryWithTeeth");
  playEffects({"pimsySkeleton", "liamScared"});
}

void Step9_Duskmoor::mustacheFalls() {
  show({"mustachMc", "outsideTableMc"});
  pose("liam3", "ExpTenseNail");
}

void Step9_Duskmoor::scaryWithTeethDone() {
  child("pimsy3").swapWith(child("liam3"));
  pose("pimsy3", "sryLiamWithTeeth");
  playEffects("tenseL");
}

void Step9_Duskmoor::sryLiamWithTeethDone() {
  // The teeth were hidden when picked and are back in place before the next order.
  show({"toothMc"});
  pose("pimsy3", "normal");
  ask(P, "wantEyeMask");
}

void Step9_Duskmoor::eyeMasksGiven() {
  // This costume names nothing but the mask, so her head, wig and dress show their default labels.
  wardrobe_.changePimsyAction(costume::eyeMask);
  talk(P, "talkMask", {"fr_giftfryou", 2}, &Self::giftOffered);
}

void Step9_Duskmoor::giftOffered() {
  pose("pimsy3", "ExpNormalBMask");
  pose("liam3", "ExpNormalNail");
  ask(L, "wantEyeMask1");
}

void Step9_Duskmoor::lastMaskGiven() {
  // No picking from here on: what is left is the clip, which ends in wearingMaskLastDone(), and
  // the closing laugh.
  canPick = false;
  pose("liam3", "wearingMaskLast");
}

void Step9_Duskmoor::wearingMaskLastDone() {
  pose("pimsy3", "endLaugh");
  pose("liam3", "ExpNormalEyMa");
  closingLaugh({"laugh", "laughL"});
}

}  // namespace duskmoor
