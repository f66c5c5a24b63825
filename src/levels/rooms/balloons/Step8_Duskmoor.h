/*
 * Declares the room for the balloon party, whose story is a chain of small beats. Each act has a
 * Wishes method that ties order ids to follow-up beats, and the script methods tie beats to
 * animation frames. A beat sets poses, plays sounds and opens the next order, or leaves that to
 * the clip it starts. The little state kept between beats is at the end: the boys without a pump,
 * the toys still to give and the drawing progress.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "levels/rooms/Room.h"

namespace duskmoor {

// Behind door 2: a party with the balloon man, first at his table and then at his prize board.
class Step8_Duskmoor : public Room {
 public:
  // Wishes and clip scripts hold beats that capture this, so the room has to stay at the same
  // address for as long as they may run.
  explicit Step8_Duskmoor(Duskmoor& document);

 private:
  using Self = Step8_Duskmoor;

  // A part of the face that Pimsy draws on her balloon.
  struct DrawingZone {
    // Name of the clip the pointer must be over; onStroke compares it with the event's target.
    std::string_view hit;
    // Path of the clip that shows the drawing. It grows by frames, and the part counts as drawn
    // once its label is "end".
    std::string_view ink;
    int loopCnt = 0;  // pen moves since the ink last grew
  };

  void setScreen() override;
  // Drives the one order that is answered by drawing, fillEyeNose; at other times it returns at
  // once.
  void onStroke(const PointerEvent& event) override;

  // Clips.cpp
  void scriptPimsy();
  void scriptBoys();
  void scriptTalks();
  void scriptMan();
  void scriptProps();
  // Takes the paths of the three clips that make up one bursting balloon: the burst itself, the
  // balloon and the prize it reveals.
  void scriptPrize(std::string_view burst, std::string_view balloon, std::string_view prize);
  // Returns a beat for a popAnim frame; nothing bursts until that frame is played.
  Beat pops(std::string_view burst);

  // Act1Butterfly.cpp
  void butterflyWishes();
  void lookAround();
  void childrenAtMan();
  void comeKids();
  void bandGiven();
  void bandReady();
  void pimsyAdmires();
  void boysWantOne();
  void manSaysWait();
  void childrenAgreeToWait();
  void wantToSit();
  void childrenAtTable();
  void manLeaves();

  // Act2Pumps.cpp
  void pumpWishes();
  void manGone();
  void blastDone();
  void pimsySobs();
  void pimsyComforted();
  void decideRandm();
  void boyPumps(std::string_view boy);
  void pimsyBlows();
  void playBaloon();
  void playBaloon1();

  // Act3Drawing.cpp
  void drawingWishes();
  void dropDone();
  void penTaken();
  void fillColors();
  void faceDrawn();
  void hurrayDone();

  // Act4Hanging.cpp
  void hangingWishes();
  void manCame();
  void manBackAtStand();
  void showThumb();
  void thumbShown();
  void balloonsHung();
  void childrenLaugh();
  void hatGiven();
  void headMoveDone();
  void tableClosed();

  // Act5JakesPrize.cpp
  void boardWishes();
  void jakesPrizeWishes();
  // Registers the wish for the stick on behalf of one child; then runs when it is fulfilled. Call
  // it once for each child, during setup.
  void stickWish(SlotId who, Beat then);
  void childrenAtBoard();
  void manAtBoard();
  void boardSeen();
  void childrenAgreeToPlay();
  void jakesTurn();
  void jakeAtBoard();
  void jakeChooses();
  void jakeBlastDone();
  void jakeHurrayDone();
  void jakeBack();

  // Act6LiamsPrize.cpp
  void liamsPrizeWishes();
  void liamAtBoard();
  void liamThinkDone();
  void liamBlastDone();
  void liamCongratulated();
  void liamWantsCar();
  void liamBack();

  // Act7PimsysPrize.cpp
  void pimsysPrizeWishes();
  void pimsyAtBoard();
  void pimsyBlastDone();
  void noFingerDone();
  void pickChit();
  void makePimsyHappy();
  void noteRead();
  void pimsyHurray();
  void pimsyHurrayDone();
  void giftGiven();
  void pimsyBack();

  // Act8Photo.cpp
  void photoWishes();
  void boardGone();
  void photoProposed();
  void childrenCheer();
  void toysOffered();
  // Asks for one of the toys still left, or for the camera when there are none; toyGiven leads
  // back to it.
  void decideRandomToy();
  void toyGiven(std::string_view receiver, std::string_view prize);
  void cameraGiven();
  void photoTaken();

  std::vector<SlotId> boysWithoutPump_{L, J};
  std::vector<std::string_view> toyOrders_{"fr_liam", "fr_jake", "fr_pimsy"};  // yet to be given
  // The names view string literals, so they stay valid for the room's lifetime. loopCnt starts at
  // 0 for all three, and each zone counts its own moves. All three must be finished before
  // faceDrawn runs, in whatever order they are drawn.
  std::array<DrawingZone, 3> zones_{{
      {"hitEye1", "baloon2.mc.eye1"},
      {"hitEye2", "baloon2.mc.eye2"},
      {"hitNose", "baloon2.mc.nose"},
  }};
};

}  // namespace duskmoor
