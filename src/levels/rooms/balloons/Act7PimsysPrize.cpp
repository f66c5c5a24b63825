// Pimsy's balloon holds only a note, but the note promises a gift.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::pimsysPrizeWishes() {
  carry({.asker = P, .order = "pickMe", .pick = "pimsy4", .dropOn = "hitBoard", .hand = 15}, &Self::pimsyAtBoard);
  // chooseAnim hands over to popAnim at frame 29, which bursts her balloon at frame 14 and calls
  // pimsyBlastDone at frame 21.
  stickWish(P, poses("pimsy5", "chooseAnim"));
  tap({.asker = M, .order = "takeChit", .pick = "man2", .point = 13}, poses("man2", "chitAnim"));
  // takeChit and readThis are both taps on man2. They stay apart because makePimsyHappy opens the
  // second only at frame 43 of chitAnim, which the first one starts.
  tap({.asker = M, .order = "readThis", .pick = "man2", .point = 24, .patient = true}, &Self::noteRead);
  give({.asker = M, .order = "wantGift", .pick = "gift", .dropOn = "pimsy5", .hand = 19}, &Self::giftGiven);
  carry({.asker = P, .order = "pickMe1", .pick = "pimsy5", .shows = 2, .dropOn = "hitPimsy", .hand = 20},
        &Self::pimsyBack);
}

void Step8_Duskmoor::pimsyAtBoard() {
  enter(P, "pimsy5");
  pose({"jake4", "liam4"}, "lookMan1");
  placeBubble(P, {.x = 364, .y = 330, .scaleX = -1});
  order(P, "wantStick");
}

// noAnim calls noFingerDone after two counted passes. The stick is shown again although Pimsy is
// the last to use it.
void Step8_Duskmoor::pimsyBlastDone() {
  pose("pimsy5", "noAnim");
  show({"board.board1.stick"});
}

// When her line ends, the man's lookChit takes over: after two counted passes it calls pickChit,
// which opens takeChit.
void Step8_Duskmoor::noFingerDone() {
  talk(P, "sadTalk", {"fr_luck", 3}, [this] {
    pose("pimsy5", "tense");
    playEffects("tense");
    pose("man2", "lookChit");
  });
}

void Step8_Duskmoor::pickChit() {
  pose("man2", "normal");
  orderByHand(M, "takeChit");
}

void Step8_Duskmoor::makePimsyHappy() {
  pose("pimsy5", "exciteAnim");
  orderByHand(M, "readThis");
}

// talkAnim4 paces the note as well: its frame 28 sets popUp.mc playing again after the hold at
// frame 5, and its frame 35 calls pimsyHurray.
void Step8_Duskmoor::noteRead() {
  pose("man2", "talkAnim4");
  pose("popUp", 2);
  playEffects("swish");
}

void Step8_Duskmoor::pimsyHurray() {
  pose("man2", "normal");
  pose("pimsy5", "hurrayAnim");
  playEffects("hurray");
}

void Step8_Duskmoor::pimsyHurrayDone() {
  stopSound(SOUND_HURRAY);
  pose("pimsy5", "normal");
  order(M, "wantGift");
}

void Step8_Duskmoor::giftGiven() {
  pose("man2", "normal");
  pose("pimsy5", "giftLaugh");
  laugh({"laugh"}, [this] {
    pose("pimsy5", "ExpNormalGift");
    order(P, "pickMe1");
  });
}

// Liam and Jake have stood in lookMan1 since pimsyAtBoard, so they get their prize poses back
// before the board zooms out.
void Step8_Duskmoor::pimsyBack() {
  enter(P, "pimsy4", "ExpNormalGift");
  pose("liam4", "ExpNormalCar");
  pose("jake4", "ExpNormalCandy");
  order(M, "zoomOutBoard");
}

}  // namespace duskmoor
