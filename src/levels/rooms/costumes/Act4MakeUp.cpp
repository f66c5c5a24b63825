// At the make-up table: eyelashes and lip colour in either order, while Liam plays with his bat.
#include <array>

#include "levels/rooms/costumes/Step9_Duskmoor.h"

namespace duskmoor {
namespace {

// Each names a button of the lip zoom, and the label of that colour on her lips.
constexpr std::array<std::string_view, 5> lipColours{"greenLip", "blackLip", "orangeLip", "whiteLip", "yellowLip"};

}  // namespace

// The eyelashes take three orders in a row: lashesLaidOut() asks for wantScissor, and the laugh
// after the cutting asks for wantEyeLashes1. Lip colour takes two, wantLipColor and then
// wantWetWipes. Both threads end in randomOrder2(), which picks what comes next.
void Step9_Duskmoor::makeUpWishes() {
  give({.asker = L, .order = "wantBatBall1", .pick = "bat", .dropOn = "hitLiam3"}, &Self::batGiven);

  fetch({.asker = P,
         .order = "wantEyeLashes",
         .pick = "hitEyeSlashPlace",
         .shows = "eyeSlashMcLbl",
         .dropOn = "hiteyeDropPlace",
         .point = "eyeSlashLbl",
         .hand = "eyeDropLbl",
         .onPick = poses("eyeSlash", 2)},
        &Self::lashesLaidOut);
  fetch({.asker = P,
         .order = "wantScissor",
         .pick = "hitScissorPlce",
         .shows = "scisorsMcLbl",
         .dropOn = "hitPimsy3",
         .point = "ScissorLbl",
         .onPick = hides({"scisorsMc"})},
        &Self::cutLashes);
  // Picking starts the zoom, and the drop place is inside it: hitEyesZoom stays hidden from
  // setScreen() until faceZoomDone() shows it.
  fetch({.asker = P,
         .order = "wantEyeLashes1",
         .pick = "hiteyeDropPlace",
         .shows = "eyeSlash1McLbl",
         .dropOn = "hitEyesZoom",
         .point = "eyeDropLbl",
         .onPick = &Self::openEyeZoom},
        &Self::lashesPutOn);

  // Opening the zoom does not score; keepLip() updates the score bar once a colour has been
  // settled on.
  tap({.asker = P, .order = "wantLipColor", .pick = "hitLipColrBox", .point = "lipColorLbl", .scores = false},
      &Self::openLipZoom);
  fetch({.asker = P,
         .order = "wantWetWipes",
         .pick = "paperBox",
         .shows = "paperBoxLbl",
         .dropOn = "hitPimsy3",
         .onPick = [this] { takeFrom("paperBox"); },
         .patient = true},
        poses("pimsy3", "wetWipesAnim"));

  // Djodi is among the clips given to the wardrobe, so Pimsy keeps her costume while the two are
  // carried.
  carry({.asker = P,
         .order = "backToPlace1",
         .pick = "hitBaby3Place",
         .who = {P, L},
         .carryClip = "Djodi",
         .shows = 2,
         .dropOn = "hitMirrorBaby",
         .hand = "bothHandLbl"},
        &Self::backAtDresses);
}

// Runs at the start of the make-up and again after each half of it. If wantLipColor is drawn
// first, the next call finds just wantEyeLashes, and the one after that finds the list empty and
// leaves the table. This relies on draw() taking out the name it returns.
void Step9_Duskmoor::randomOrder2() {
  pose("pimsy3", "normal");
  if (itemArray1_.empty()) {
    // With the boo dress already drawn, the story goes on to the disguises; otherwise the pair go
    // back, and backAtDresses() asks for that dress.
    ask(P, thirdActivity_ ? "wantHeadMask" : "backToPlace1");
    return;
  }
  nextOrder_ = stage().random().draw(itemArray1_);
  if (nextOrder_ == "wantEyeLashes") {
    // Nothing is asked yet. The clip leads through lookTableEyesDone() and wowSayDone() to
    // askForItem(), with the drawn order waiting in nextOrder_.
    pose("pimsy3", "lookTableEyes");
  } else {
    askForItem();
  }
}

void Step9_Duskmoor::lookTableEyesDone() {
  pose("pimsy3", "wowSay");
  playEffects("wowSaySound");
}

void Step9_Duskmoor::wowSayDone() {
  pose("pimsy3", "normal");
  askForItem();
}

// Liam has to have something to do first.
void Step9_Duskmoor::askForItem() {
  // The first time, Liam asks for his bat and Pimsy's order stays in nextOrder_. batGiven() sets
  // the flag and comes back here, and now her order is asked. On the second draw it is asked at
  // once.
  if (isBatBall_) {
    ask(P, nextOrder_);
  } else {
    ask(L, "wantBatBall1");
  }
}

void Step9_Duskmoor::batGiven() {
  isBatBall_ = true;
  pose("liam3", "playWithBat");
  askForItem();
}

// Both enter their new poses before ask(), which places the bubble by the pose the slot holds at
// that moment.
void Step9_Duskmoor::backAtDresses() {
  enter(P, "pimsy2");
  enter(L, "liam1", "thinkFrGostMsk");
  ask(P, "wantBooDress");
}

// The eyelashes

void Step9_Duskmoor::lashesLaidOut() {
  show({"eyeSlash1"});
  pose("pimsy3", "normal");
  ask(P, "wantScissor");
}

// The table and the lashes are out of sight while scissorAnim runs. scissorAnimDone() brings them
// back, together with the scissors that were hidden when picked.
void Step9_Duskmoor::cutLashes() {
  hide({"outsideTableMc", "eyeSlash1"});
  pose("pimsy3", "scissorAnim");
  playEffects("scissor");
}

void Step9_Duskmoor::scissorAnimDone() {
  show({"outsideTableMc", "eyeSlash1", "scisorsMc"});
  pose("eyeSlash1", 2);
  pose("pimsy3", "clap");
  laugh({"clap"}, &Self::laughAtCut);
}

void Step9_Duskmoor::laughAtCut() {
  pose("pimsy3", "laughCut");
  laugh({"laugh"}, [this] {
    pose("pimsy3", "normal");
    ask(P, "wantEyeLashes1");
  });
}

// Runs on the pick, not on the drop, so the order is closed here while the lashes are still on
// their way to her eyes.
void Step9_Duskmoor::openEyeZoom() {
  hide({"eyeSlash1"});
  closeOrder(P);
  zoomIn("first");
  child("faceZoom.mc").gotoAndPlay(2);
}

// Shared by both zooms. The opening label decides what follows: "first" leads to faceZoomDone(),
// "lipsComeIn" to lipsComeInDone(). Picking goes off here, and each path has to turn it on again,
// in zoomOutEyesDone() or lipsComeInDone().
void Step9_Duskmoor::zoomIn(std::string_view opening) {
  canPick = false;
  pose("pimsy3", "normal");
  pose("faceZoom", opening);
  playEffects("zoomInSound");
}

// Only now are there eyes to put the lashes on.
void Step9_Duskmoor::faceZoomDone() {
  pose("faceZoom", "eyesNormal");
  // Scripted here and not in scriptProps(), since mc1 belongs to the label just posed. It must be
  // in place before lashesPutOn() sends mc1 to 2, or whiteWraperDone() would not be reached.
  on("faceZoom.mc1", 2).once(15, &Self::whiteWraperDone);
  show({"hitEyesZoom"});
  hands().point("EyesZoomLbl");
}

void Step9_Duskmoor::lashesPutOn() {
  pose("faceZoom.mc1", 2);
}

void Step9_Duskmoor::whiteWraperDone() {
  pose("faceZoom.mc1", 3);
  after(30, poses("faceZoom", "zoomOutEyes"));
}

void Step9_Duskmoor::zoomOutEyesDone() {
  pose("faceZoom", "blank");
  canPick = true;
  // The close-up is gone, so the lashes now go on through the wardrobe, before the next pose shows
  // her face.
  wardrobe_.putOnLashes();
  pose("pimsy3", "laughEyes");
  laugh({"laugh"}, &Self::randomOrder2);
}

// The lip colour

void Step9_Duskmoor::openLipZoom() {
  hide({"box"});
  zoomIn("lipsComeIn");
}

void Step9_Duskmoor::lipsComeInDone() {
  pose("liam3", "ExpNormalNail");
  show({"bat"});
  canPick = true;
  pose("faceZoom", "lipsColoLabel");
}

// The buttons are there only while the lip zoom is open.
void Step9_Duskmoor::onPress(std::string_view name) {
  for (const std::string_view colour : lipColours) {
    if (name == colour) chooseLip(colour);
  }
  // finalLipStr_ starts empty, so btnBack does nothing until a colour has been pressed.
  if (name == "btnBack" && !finalLipStr_.empty()) keepLip();
}

// May run many times: after greenLip and then blackLip, "blackLip" is what keepLip() uses. The
// view kept is the one from lipColours, which outlives the press, and not the name handed to
// onPress().
void Step9_Duskmoor::chooseLip(std::string_view colour) {
  finalLipStr_ = colour;
  pose("faceZoom.faceMc.lip", colour);
  pose("faceZoom.btnBack", "ready");
  playEffects("lipsBtnClkd");
}

void Step9_Duskmoor::keepLip() {
  updateScoreBar();
  playEffects("lipsBtnClkd");
  // Just the mouth is named, so every other part goes back to its default label.
  wardrobe_.changePimsyAction({.mouthFrame = finalLipStr_});
  pose("faceZoom", "lipsOut");
  // Comes after the change of label, which brings a new face that would not have the chosen
  // colour.
  pose("faceZoom.faceMc.innerFace.lip", finalLipStr_);
}

void Step9_Duskmoor::lipsOutDone() {
  pose("faceZoom", "blank");
  talk(P, "hwsLips", {"fr_lipSee", 3}, &Self::lipsShown);
}

void Step9_Duskmoor::lipsShown() {
  pose("pimsy3", "normal");
  pose("liam3", "noFrLips");
}

void Step9_Duskmoor::noFrLipsDone() {
  talk(L, "talkAnim1", {"fr_notGood", 2}, &Self::notGoodSaid);
}

void Step9_Duskmoor::notGoodSaid() {
  pose("liam3", "ExpNormalNail");
  ask(P, "wantWetWipes");
}

void Step9_Duskmoor::wetWipesAnimDone() {
  pose("paperBox", 1);
  // Wipes the colour off by putting mouthFrame back to its default. The lashes stay, as the
  // wardrobe keeps them apart from the costume.
  wardrobe_.changePimsyAction(costume::normal);
  pose("pimsy3", "laugh");
  laugh({"laugh"}, &Self::randomOrder2);
}

}  // namespace duskmoor
