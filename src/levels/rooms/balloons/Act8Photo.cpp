// A toy for each child to hold, and the photo.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::photoWishes() {
  tap({.asker = M, .order = "zoomOutBoard", .pick = "board"}, [this] {
    pose("man2", "normal");
    // Starts just past the hold at frame 4, so the board runs on to the hold at frame 8, which
    // calls boardGone.
    child("board").gotoAndPlay(5);
  });
  // The three toy wishes use the ids listed in toyOrders_. An id added there needs a wish here, or
  // its order could not be fulfilled.
  give({.asker = M, .order = "fr_liam", .pick = "toy1", .dropOn = "liam4", .hand = 18},
       [this] { toyGiven("liam4", "board.board1.car"); });
  give({.asker = M, .order = "fr_jake", .pick = "toy2", .dropOn = "jake4", .hand = 16},
       [this] { toyGiven("jake4", "board.board1.candy"); });
  give({.asker = M, .order = "fr_pimsy", .pick = "toy3", .dropOn = "pimsy4", .hand = 20},
       [this] { toyGiven("pimsy4", "gift"); });
  // The camera wish names no drop target, unlike the toys, which go to a particular child.
  give({.asker = M, .order = "wantCamera", .pick = "camera"}, &Self::cameraGiven);
}

void Step8_Duskmoor::boardGone() {
  talk(P, "giftTalk", {"fr_thanks", 2}, &Self::photoProposed);
}

void Step8_Duskmoor::photoProposed() {
  pose("pimsy4", "lookMan1");
  talk(M, "talkAnim3", {"fr_capture"}, &Self::childrenCheer);
}

void Step8_Duskmoor::childrenCheer() {
  pose("man2", "normal");
  pose({"jake4", "pimsy4", "liam4"}, "yehAnim");
  laugh({"cheer"}, &Self::toysOffered);
}

// Everyone's prize pose is set again after the cheer, since toyGiven later swaps it for
// ExpNormalToy. The gift must be moved before the first toy is asked for, because toyGiven may
// show it at once.
void Step8_Duskmoor::toysOffered() {
  pose("pimsy4", "ExpNormalGift");
  pose("liam4", "ExpNormalCar");
  pose("jake4", "ExpNormalCandy");
  child("board").nextFrame();
  child("gift").moveTo({349, 144});  // its place on the board, beside the other prizes
  decideRandomToy();
}

// Runs once from toysOffered and again after each toy. It relies on draw taking the returned id
// out of the list: three calls ask for toys, and the fourth finds the list empty and asks for the
// camera.
void Step8_Duskmoor::decideRandomToy() {
  if (toyOrders_.empty()) {
    placeBubble(M, {.x = 202, .y = 296, .scaleY = -1});
    order(M, "wantCamera");
  } else {
    order(M, stage().random().draw(toyOrders_));
  }
}

// The child puts the prize on show, to have a hand for the toy.
void Step8_Duskmoor::toyGiven(std::string_view receiver, std::string_view prize) {
  pose("man2", "normal");
  pose(receiver, "ExpNormalToy");
  show({prize});
  decideRandomToy();
}

// Picking is turned off while photoAnim runs. Its frame 3 poses the children, frame 8 sounds the
// camera and frame 17 calls photoTaken.
void Step8_Duskmoor::cameraGiven() {
  pose("man2", "photoAnim");
  canPick = false;
}

void Step8_Duskmoor::photoTaken() {
  pose("pimsy4", "endLaugh");
  pose("man2", "laughCamera");
  pose({"liam4", "jake4"}, "laughToy");
  closingLaugh({"laugh", "laughL", "laughJ", "uLaugh"});
}

}  // namespace duskmoor
