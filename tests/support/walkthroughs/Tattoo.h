/*
 * Holds the script of the level 7 room as one value, a table of moves that a RoomPlayer works
 * through. Entries are keyed by asker and order, and their place in the table is not a strict
 * timetable: the tests accept either L or J first for wantLolly.
 */
#pragma once

#include "support/RoomPlayer.h"

namespace duskmoor {

inline Walkthrough tattooWalkthrough() {
  // The table has 27 moves while the tests count 28 served orders, so an entry can be used more
  // than once. Designated initializers must follow the order in which Walkthrough declares its
  // members; those left out, such as mayLoop, keep their defaults.
  return {
      .level = 7,
      .moves =
          {
              {P, "pickPimsy", "pimsy8", "hitPimsyFloor"},
              {P, "pickMe", "pimsy1", "hitPimsyBaloon"},
              {P, "touchAgain", "pimsy2"},
              {P, "wantBag", "bag", "pimsy2"},
              {P, "eatLolly", "pimsy2"},
              {L, "wantLolly", "hitLolly", "liam2"},
              {J, "wantLolly", "hitLolly", "jake2"},
              {P, "wannaSee", "pimsy2"},
              {P, "clickMe", "pimsy7"},
              {M, "pickMe", "man", "hitMan"},
              {M, "pickAll", "hitPimsyDoor", "hitJake"},
              {J, "wantBook", "book", "jake3"},
              {L, "wantBook", "hitBook", "liam3"},
              {M, "wantJake", "jake3", "hitTable"},
              {M, "wantBrush", "brush", "man1"},
              {P, "pickMe1", "hitPimsyLiam", "hitPimsyChair"},
              {P, "wantScissor", "scissor", "pimsy4"},
              {L, "wantToy", "toy1", "liam4"},
              {J, "pickMe2", "jake4", "hitJake1"},
              {M, "wantLiam", "liam4", "hitTable"},
              {P, "wantBat", "bat", "pimsy4"},
              {J, "wantToy1", "toy2", "jake5"},
              {L, "pickMe2", "hitTable", "hitLiamChair"},
              {M, "wantPimsy", "pimsy4", "hitTable"},
              {J, "wantToy", "toy2", "jake5"},
              {P, "pickMe3", "pimsy5", "hitPimsy1"},
              {P, "showTatto", "pimsy4"},
          },
      .decoys = {"scissor", "bat", "brush", "book"},
      .dawdle = 130,
      .edgeMargin = 10,
  };
}

}  // namespace duskmoor
