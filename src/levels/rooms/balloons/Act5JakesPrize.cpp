// Everyone goes to the prize board, and Jake wins candy.
#include <utility>

#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::boardWishes() {
  carry({.asker = M,
         .order = "pickAll",
         .pick = "hitJodi4",
         .who = {P, L, J},
         .carryClip = "Djodi1",
         .dropOn = "hitJodi5",
         .point = 10,
         .hand = 11},
        &Self::childrenAtBoard);
  carry({.asker = M, .order = "pickMe", .pick = "man", .dropOn = "hitMan", .hand = 25}, &Self::manAtBoard);
  // The board rests at its hold on frame 1. Playing from 2 sets it moving until the hold at frame
  // 4, which calls boardSeen.
  tap({.asker = M, .order = "zoomBoard", .pick = "board", .point = 14}, [this] {
    pose("man2", "normal");
    child("board").gotoAndPlay(2);
  });
}

// The id pickMe is also used for the man, Liam and Pimsy, so the asker is what tells these wishes
// apart.
void Step8_Duskmoor::jakesPrizeWishes() {
  carry({.asker = J, .order = "pickMe", .pick = "jake4", .dropOn = "hitBoard", .hand = 15}, &Self::jakeAtBoard);
  stickWish(J, &Self::jakeChooses);
  fetch({.asker = J,
         .order = "wantCandy",
         .pick = "hitGift",
         .shows = "fr_candy",
         .onPick = hides({"board.board1.candy"})},
        [this] {
          pose("jake5", "ExpNormalCandy");
          order(J, "pickMe1");
        });
  carry({.asker = J, .order = "pickMe1", .pick = "jake5", .shows = 2, .dropOn = "hitJake", .hand = 16},
        &Self::jakeBack);
}

// One wish shape for all three children's turns; only the asker and the follow-up differ. Picking
// the stick hides it on the board, so each child's BlastDone beat has to show it again, or the
// next child would find none there.
void Step8_Duskmoor::stickWish(SlotId who, Beat then) {
  fetch({.asker = who,
         .order = "wantStick",
         .pick = "hitStick",
         .shows = "fr_stick",
         .onPick = hides({"board.board1.stick"})},
        std::move(then));
}

void Step8_Duskmoor::childrenAtBoard() {
  pose("man", "normal");
  enter(P, "pimsy4");
  enter(L, "liam4");
  enter(J, "jake4");
  order(M, "pickMe");
}

void Step8_Duskmoor::manAtBoard() {
  enter(M, "man2");
  placeBubble(M, {.x = 122, .y = 238});
  order(M, "zoomBoard");
}

void Step8_Duskmoor::boardSeen() {
  pose({"pimsy4", "jake4", "liam4"}, "lookMan");
  talk(M, "talkAnim3", {"fr_play"}, &Self::childrenAgreeToPlay);
}

void Step8_Duskmoor::childrenAgreeToPlay() {
  pose("man2", "normal");
  pose({"liam4", "jake4"}, "talkAnim1");
  // The id fr_ok1 matters: it starts with fr_ok, which makes frame 12 of this talkAnim sound
  // Liam's OK along with Pimsy's.
  talk(P, "talkAnim", {"fr_ok1"}, &Self::jakesTurn);
}

void Step8_Duskmoor::jakesTurn() {
  pose({"pimsy4", "jake4", "liam4"}, "normal");
  // Jake's bubble is moved before his order opens, so that the order appears at his new place. The
  // other turns keep the same sequence.
  placeBubble(J, {.x = 560, .y = 314});
  order(J, "pickMe");
}

void Step8_Duskmoor::jakeAtBoard() {
  enter(J, "jake5");
  placeBubble(J, {.x = 364, .y = 330});
  order(J, "wantStick");
}

// Sets poses only. chooseAnim hands over to popAnim at frame 37; popAnim bursts the balloon at
// frame 10 and calls jakeBlastDone at frame 16.
void Step8_Duskmoor::jakeChooses() {
  pose("jake5", "chooseAnim");
  pose({"pimsy4", "liam4"}, "lookMan");
}

void Step8_Duskmoor::jakeBlastDone() {
  pose("jake5", "hurrayAnim");
  pose({"pimsy4", "liam4"}, "clap");
  playEffects({"hurrayJ", "clap"});
  show({"board.board1.stick"});
}

// Called after two counted passes of hurrayAnim. Both sounds begun in jakeBlastDone are stopped
// before the man speaks, and wantCandy opens only when his line is over.
void Step8_Duskmoor::jakeHurrayDone() {
  pose("jake5", "normal");
  pose({"pimsy4", "liam4"}, "lookMan");
  stopSound(SOUND_JAKEHURRAY);
  stopSound(SOUND_CLAP);
  talk(M, "talkAnim3", {"fr_lucky"}, [this] {
    pose("man2", "normal");
    order(J, "wantCandy");
  });
}

// Jake goes back to the clip jake4, now in his candy pose, and the turn passes to Liam.
void Step8_Duskmoor::jakeBack() {
  enter(J, "jake4", "ExpNormalCandy");
  pose({"pimsy4", "liam4"}, "normal");
  placeBubble(L, {.x = 732, .y = 312});
  order(L, "pickMe");
}

}  // namespace duskmoor
