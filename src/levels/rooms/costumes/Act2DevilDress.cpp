// Back in her own dress, Pimsy wants to go to the make-up table. This comes before or after the boo dress, by lot.
#include "levels/rooms/costumes/Step9_Duskmoor.h"

namespace duskmoor {

// Two ids lead to devilDressWorn: wantDevilDress1 is asked for after the mask is put back, and the
// handler itself works out what comes next.
void Step9_Duskmoor::devilWishes() {
  give({.asker = P, .order = "wantDevilDress", .pick = "devilDressMc"}, &Self::devilDressWorn);
  give({.asker = P, .order = "wantDevilDress1", .pick = "devilDressMc"}, &Self::devilDressWorn);

  // Builds the same trip to the table for two ids. What differs is the follow-up: wantTable goes
  // on to a draw by randomOrder2, wantTable1 straight to the head mask.
  const auto toTable = [this](std::string_view id) -> Wish {
    return {.asker = P,
            .order = id,
            .pick = "hitMirrorBaby",
            .who = {P, L},
            .carryClip = "Djodi",
            .shows = 2,
            .dropOn = "hitBaby3Place",
            .point = "bothHandLbl",
            .hand = "baby3Lbl",
            .onPick = [this] { leaveMirror(); }};
  };
  carry(toTable("wantTable"), [this] {
    sitAtTable();
    randomOrder2();
  });
  carry(toTable("wantTable1"), [this] {
    sitAtTable();
    ask(P, "wantHeadMask");
  });
}

// Both other dresses are put back to 1, so it doesn't matter which of them she had on.
void Step9_Duskmoor::devilDressWorn() {
  pose({"skeletonDressMc", "booDressMc"}, 1);
  wardrobe_.changePimsyAction(costume::normal);

  // An empty itemArray1_ means the table's tasks are used up, so she goes there for the head mask.
  // Otherwise she first looks in the mirror, shows her thumb after a delay of 20, and
  // lookAtTableDone asks for wantTable.
  const bool makeUpDone = itemArray1_.empty();
  if (makeUpDone) {
    pose("pimsy2", "normal");
    ask(P, "wantTable1");
  } else {
    goToMirror("normal");
    after(20, [this] { poseAtMirror("thumbUpAnim"); });
  }
}

void Step9_Duskmoor::lookAtTableDone() {
  poseAtMirror("normal");
  ask(P, "wantTable");
}

// Moves the pair to their table clips; both trips need this before their next order.
void Step9_Duskmoor::sitAtTable() {
  enter(P, "pimsy3");
  enter(L, "liam3", "ExpNormalNail");
}

}  // namespace duskmoor
