/*
 * Supplies the table by which RoomPlayer plays level 9, with two orders played by functions
 * because they lead through the close-up "faceZoom" in several steps. Those steps follow the
 * labels of that clip or short waits, and RoomPlayer's press also waits for each target to take
 * presses. A third function serves no order: it is the table's tidyUp, which closes a lip close-up
 * that was left open.
 */
#pragma once

#include "support/RoomPlayer.h"

namespace duskmoor {

inline void putLashesOn(RoomPlayer& room) {
  room.press("hiteyeDropPlace");
  while (room.player().label("faceZoom") == "first") room.tick();
  // Only once the close-up has left "first". This needs the press above to have picked something
  // up, as dropOn fails with an empty pointer.
  room.dropOn("hitEyesZoom");
}

inline void paintLips(RoomPlayer& room) {
  room.press("hitLipColrBox");
  room.tick(10);
  room.press("orangeLip");
  room.tick(10);
  // Both colours are tried, and the back button is pressed only after this one, just as in
  // leaveLipZoom.
  room.press("greenLip");
  room.press("faceZoom.btnBack");
}

inline void leaveLipZoom(RoomPlayer& room) {
  while (room.player().label("faceZoom") == "lipsComeIn") room.tick();
  // RoomPlayer::tidyUp calls this whatever the state of the room, so any other label must mean
  // nothing to do. The label is read afresh because the wait above ends by its changing: from
  // "lipsComeIn" to "lipsColoLabel" leads on to the presses.
  if (room.player().label("faceZoom") != "lipsColoLabel") return;
  room.press("greenLip");
  room.press("faceZoom.btnBack");
}

inline Walkthrough costumesWalkthrough() {
  // "wantTable" and "wantTable1" are the same carry under two names, and "backToPlace1" between
  // them is its reverse. Each decoy is also the press of some row, so a clumsy player may drop in
  // the wrong place the very thing that is wanted, then pick it up again.
  return {
      .level = 9,
      .moves =
          {
              {P, "openDoor", "hitDoorNew"},
              {P, "wantFrontPlace", "hitDoorBaby", "hitFirstPosition"},
              {P, "wantAngelDevil", "angelDressMc", "pimsy"},
              {P, "wantMirror", "pimsy", "hitBaby1Place"},
              {L, "wantLiamAkito", "hitLiamplace1", "hitLiam1Akito1"},
              {L, "wantFingernails", "hitFingerNail", "liam1"},
              {P, "wantSkeltonDress", "skeletonDressMc", "pimsy2"},
              {P, "wantDevilDress", "devilDressMc", "pimsy2"},
              {P, "wantTable", "hitMirrorBaby", "hitBaby3Place"},
              {L, "wantBatBall1", "bat", "hitLiam3"},
              {P, "wantEyeLashes", "hitEyeSlashPlace", "hiteyeDropPlace"},
              {P, "wantScissor", "hitScissorPlce", "hitPimsy3"},
              {.asker = P, .order = "wantEyeLashes1", .play = putLashesOn},
              {.asker = P, .order = "wantLipColor", .play = paintLips},
              {P, "wantWetWipes", "paperBox", "hitPimsy3"},
              {P, "backToPlace1", "hitBaby3Place", "hitMirrorBaby"},
              {P, "wantBooDress", "booDressMc", "pimsy2"},
              {L, "wantMask", "liam1"},
              {L, "wantMask1", "hitMaskPlace", "liam2"},
              {.asker = P, .order = "wantMoveHand", .press = "hitFacePlace", .rub = true},
              {L, "wantFloorMask", "mask1", "hitMaskPlace"},
              {P, "wantDevilDress1", "devilDressMc", "pimsy2"},
              {P, "wantTable1", "hitMirrorBaby", "hitBaby3Place"},
              {P, "wantHeadMask", "headMaskMc", "hitPimsy3"},
              {L, "wantEars", "hitEarsPlace", "hitLiam3"},
              {L, "wantMustache", "hitMustachPlace", "hitLiam3"},
              {P, "wantHeadMask1", "hitHeadMaskPlce", "dropMaskPlace"},
              {P, "wantHairBand", "hairBandMc", "hitPimsy3"},
              {P, "wantTeeth", "hitToothPlace", "hitPimsy3"},
              {P, "wantEyeMask", "hitEyeMask", "hitPimsy3"},
              {L, "wantEyeMask1", "hitEyeMask1", "hitLiam3"},
          },
      .decoys = {"mask1", "bat", "booDressMc", "skeletonDressMc"},
      .mayLoop = {SOUND_SOB},  // until her face is stroked
      .dawdle = 125,
      .edgeMargin = 10,
      .tidyUp = leaveLipZoom,
  };
}

}  // namespace duskmoor
