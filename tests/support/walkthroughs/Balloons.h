/*
 * Supplies the table by which RoomPlayer plays level 8, along with the drawing of a face, the one
 * order that needs code of its own. Most rows are a press and a drop, some a press alone, and one
 * is a rub that goes on until the order is served. The same order name can stand under several
 * askers, as "pickMe" does, so a row is known by asker and order together.
 */
#pragma once

#include "support/RoomPlayer.h"

namespace duskmoor {

inline void drawBalloonFace(RoomPlayer& room) {
  const Player& player = room.player();
  const auto draw = [&](std::string_view zone, std::string_view ink) {
    // The part is finished when its ink is gone or has reached "end". find comes first because
    // label() fails on a missing clip. rub asks this before each stroke, so a part that is already
    // finished gets none.
    room.rub(zone, [&] { return player.find(ink) == nullptr || player.label(ink) == "end"; });
  };
  draw("hitEye1", "baloon2.mc.eye1");
  draw("hitEye2", "baloon2.mc.eye2");
  draw("hitNose", "baloon2.mc.nose");
}

// Unnamed values fill asker, order, press and dropOn in turn: "wantBand" presses "band" and drops
// it on "man", while "wantPen" has no fourth value and is only a press. A clumsy player tries
// "ribbon" before "camera", and takes the second only while the first cannot be pressed.
inline Walkthrough balloonsWalkthrough() {
  return {
      .level = 8,
      .moves =
          {
              {P, "pickUs", "hitJodi1", "hitJodi2"},
              {M, "wantBand", "band", "man"},
              {P, "pickUs1", "hitJodi2", "hitJodi3"},
              {M, "wannaGo", "man", "hitDoor"},
              {P, "wantPump", "pump1", "pimsy3.hit"},
              {.asker = P, .order = "moveHand", .press = "hitFace", .rub = true},
              {L, "wantPump", "pump3", "liam3"},
              {J, "wantPump", "pump2", "jake3"},
              {P, "wantBaloon", "baloon", "pimsy3.hit"},
              {P, "wantRibbon", "ribbon", "pimsy3.hit"},
              {P, "wantPen", "pen"},
              {.asker = P, .order = "fillEyeNose", .play = drawBalloonFace},
              {M, "pickMe1", "man1", "hitMan1"},
              {M, "hangBaloon", "hitBaloon", "hitBaloon1"},
              {P, "wantHat", "band1", "pimsy3.hit"},
              {M, "closeTable", "hitTableNew"},
              {M, "pickAll", "hitJodi4", "hitJodi5"},
              {M, "pickMe", "man", "hitMan"},
              {M, "zoomBoard", "board"},
              {J, "pickMe", "jake4", "hitBoard"},
              {J, "wantStick", "hitStick", "jake5"},
              {J, "wantCandy", "hitGift", "jake5"},
              {J, "pickMe1", "jake5", "hitJake"},
              {L, "pickMe", "liam4", "hitBoard"},
              {L, "wantStick", "hitStick", "liam5"},
              {L, "popBaloon", "liam5"},
              {L, "wantCar", "hitGift", "liam5"},
              {L, "pickMe1", "liam5", "hitLiam"},
              {P, "pickMe", "pimsy4", "hitBoard"},
              {P, "wantStick", "hitStick", "pimsy5"},
              {M, "takeChit", "man2"},
              {M, "readThis", "man2"},
              {M, "wantGift", "gift", "pimsy5"},
              {P, "pickMe1", "pimsy5", "hitPimsy"},
              {M, "zoomOutBoard", "board"},
              {M, "fr_liam", "toy1", "liam4"},
              {M, "fr_jake", "toy2", "jake4"},
              {M, "fr_pimsy", "toy3", "pimsy4"},
              {M, "wantCamera", "camera", "man2"},
          },
      .decoys = {"ribbon", "camera"},
      .mayLoop = {SOUND_SOB},  // until she is comforted
      .dawdle = 130,
      .edgeMargin = 10,
  };
}

}  // namespace duskmoor
