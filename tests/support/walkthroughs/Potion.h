/*
 * Scripts the room of level 10 as a table of moves by asker and order, closed by an entry that
 * calls a function because the one to serve varies. That function presses the tray, and the hint
 * hand's frame then decides the pose to drop on.
 */
#pragma once

#include "support/RoomPlayer.h"

namespace duskmoor {

// Only the hint hand tells whose turn it is.
inline void serveBowl(RoomPlayer& room) {
  room.press("hitTray");
  const int hint = room.player().clip("hand1").currentFrame();
  // Frame 10 means liam3 and 11 means jas3; every other frame counts as pimsy4, with no error for
  // an unknown one.
  room.dropOn(hint == 10 ? "liam3" : hint == 11 ? "jas3" : "pimsy4");
}

inline Walkthrough potionWalkthrough() {
  // The five orders from wantColor to wantLeaf share the same two clips, so just the order name
  // tells them apart.
  return {
      .level = 10,
      .moves =
          {
              {P, "openDoor", "doorMc"},
              {P, "callWitch", "door1"},
              {M, "pickMe", "hitWitch1"},
              {M, "wantWood", "wood", "hitWood"},
              {P, "pickUs", "hitJodi", "hitJodi1"},
              {P, "wantPot", "pot", "hitPot"},
              {M, "wantWater", "water", "hitPot1"},
              {M, "wantColor", "hitShelf", "hitPot1"},
              {M, "wantSugar", "hitShelf", "hitPot1"},
              {M, "wantSprinkle1", "hitShelf", "hitPot1"},
              {M, "wantSprinkle2", "hitShelf", "hitPot1"},
              {M, "wantLeaf", "hitShelf", "hitPot1"},
              {M, "mixIt", "hitWitch"},
              {P, "pickUs1", "hitJodi1", "hitJodi2"},
              {M, "doMagic", "hitWitch"},
              {L, "pickMe", "liam3", "hitPlace"},
              {L, "wantCandy", "candy", "liam4"},
              {J, "pickMe", "jas3", "hitPlace"},
              {J, "wantCandy", "candy", "jas4"},
              {P, "pickMe", "pimsy3", "hitPlace"},
              {P, "wantCandy", "candy", "pimsy4"},
              {.asker = M, .order = "givePotion", .play = serveBowl},
          },
      .decoys = {"water", "pot", "candy"},
      .mayLoop = {SOUND_CRY, SOUND_FIRE, SOUND_BOIL},
      .edgeMargin = 10,
  };
}

}  // namespace duskmoor
