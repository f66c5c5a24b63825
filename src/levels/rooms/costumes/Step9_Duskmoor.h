#pragma once

#include <string_view>
#include <vector>

#include "levels/rooms/Room.h"
#include "levels/rooms/costumes/Wardrobe.h"

namespace duskmoor {

// Behind door 3: dresses, masks and make-up.
class Step9_Duskmoor : public Room {
 public:
  explicit Step9_Duskmoor(Duskmoor& document);

 private:
  using Self = Step9_Duskmoor;

  void setScreen() override;
  void onPress(std::string_view name) override;

  // An order, with its bubble at the head of the current pose.
  void ask(SlotId who, std::string_view id);
  // Leaves a holder empty, and deaf to presses for good.
  void takeFrom(std::string_view holder);
  // Pimsy and her reflection.
  void goToMirror(std::string_view label);
  void poseAtMirror(std::string_view label);
  void leaveMirror();

  // Clips.cpp
  void scriptPimsy();
  void scriptMirror();
  void scriptPimsyTalks();
  void scriptLiam();
  void scriptProps();

  // Act1DressingUp.cpp
  void dressingUpWishes();
  void decideFirstOrder();
  void openDoor();
  void newDoorDone();
  void doorConeInDone();
  void pairAtFront();
  void lookAtDressDone();
  void angelDressWorn();
  void pimsyAtMirror();
  void smileinAglDevilDone();
  void devilExpDone();
  void liamAtCorner();
  void thumUpDone();
  void liamSeesNails();
  void thinkNailDone();
  void wearingNailsDone();
  void skeletonDressWorn();
  void skelScrryLiamDone();
  void skeletonLaugh();
  void randomOrder3();

  // Act2DevilDress.cpp
  void devilWishes();
  void devilDressWorn();
  void lookAtTableDone();
  void sitAtTable();

  // Act3BooDress.cpp
  void booWishes();
  void booDressWorn();
  void liamWantsMask();
  void goNearMask();
  void goNearMaskDone();
  void lookAtMaskDone();
  void maskGiven();
  void booDressAnimDone();
  void backWithMaskDone();
  void maskDownDone();
  void pimsyComforted();
  void sorrySaid();
  void friendsAgain();
  void liamTidiesUp();
  void maskPutBack();

  // Act4MakeUp.cpp
  void makeUpWishes();
  void randomOrder2();
  void lookTableEyesDone();
  void wowSayDone();
  void askForItem();
  void batGiven();
  void backAtDresses();
  void lashesLaidOut();
  void cutLashes();
  void scissorAnimDone();
  void laughAtCut();
  void openEyeZoom();
  void zoomIn(std::string_view opening);
  void faceZoomDone();
  void lashesPutOn();
  void whiteWraperDone();
  void zoomOutEyesDone();
  void openLipZoom();
  void lipsComeInDone();
  void chooseLip(std::string_view colour);
  void keepLip();
  void lipsOutDone();
  void lipsShown();
  void noFrLipsDone();
  void notGoodSaid();
  void wetWipesAnimDone();

  // Act5Disguises.cpp
  void disguiseWishes();
  void headMaskWorn();
  void earsAnimDone();
  void mustachAnimDone();
  void enoughOfHeadMask();
  void headMaskLifted();
  void headMaskPutDown();
  void hairBandWorn();
  void pimsyPlots();
  void pimsyThinkDone();
  void teethGiven();
  void waerTeethDone();
  void mustacheFalls();
  void scaryWithTeethDone();
  void sryLiamWithTeethDone();
  void eyeMasksGiven();
  void giftOffered();
  void lastMaskGiven();
  void wearingMaskLastDone();

  Wardrobe wardrobe_;

  std::vector<std::string_view> itemArray3_{"wantDevilDress", "wantBooDress"};  // drawn from once
  bool thirdActivity_ = false;                                                  // the boo dress was drawn

  std::vector<std::string_view> itemArray1_{"wantEyeLashes", "wantLipColor"};  // the make-up still to come
  std::string_view nextOrder_;                                                 // and the one drawn last
  bool isBatBall_ = false;                                                     // Liam has had his bat
  std::string_view finalLipStr_;                                               // the colour chosen, if any
};

}  // namespace duskmoor
