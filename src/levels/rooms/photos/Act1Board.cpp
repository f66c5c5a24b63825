// The children put their faces through the photo board, and the first photo is taken.
#include "levels/rooms/photos/Step12_Duskmoor.h"

namespace duskmoor {

using namespace photos;

// Liam's tap only starts the talking. The four carries wait for their own child's "pickMe", so the
// children can go in an order that isn't fixed here.
void Step12_Duskmoor::boardWishes() {
  tap({.asker = L, .order = "clickLiam", .pick = "liam1"}, &Self::liamProposes);
  // The Child objects live at namespace scope, so the pointer kept by the lambda stays valid and
  // can be compared with &liam or &jasmine.
  for (const Child* who : everyone) {
    carry({.asker = who->slot,
           .order = "pickMe",
           .pick = who->at(Place::start),
           .dropOn = who->onBoard.area,
           .point = who->startHand,
           .hand = who->onBoard.hand,
           .barFrame = who == &liam ? std::optional(7) : std::nullopt},
          [this, who] { steppedOnBoard(*who); });
  }
  tap({.asker = P, .order = "takePhoto", .pick = "camera", .point = 10, .patient = true}, [this] {
    poseAll(Place::board, "happy");
    // The flash runs from frame 2. On frame 13 it moves photoMc on, and the end of developing1
    // calls PhotoTaken1.
    child("flashMc").gotoAndPlay(2);
  });
}

// The end of talkAnim3 on liam1 calls startAct, which gives the first order.
void Step12_Duskmoor::liamProposes() {
  pose("liam1", "talkAnim3");
  pose({"pimsy1", "akito1"}, "fr_view1");
  pose("jas1", "fr_view2");
}

void Step12_Duskmoor::startAct() {
  poseAll(Place::start, "normal");
  order(L, "pickMe");
}

// Jasmine is in no draw: she goes while Pimsy is still dreaming of the witch's place, and takes it.
void Step12_Duskmoor::steppedOnBoard(const Child& who) {
  arrive(who, who.at(Place::board));
  if (&who == &jasmine) {
    pose("pimsy1", "lookAnim");
  } else {
    nextOnBoard();
  }
}

// If Pimsy is drawn, she isn't ordered at once: lookAnim1 leads through cardboardSeen and
// pimsyThinkDone to Jasmine's order. Once Jasmine is on the board, lookAnim leads through
// pimsyUpset to pimsyGivesIn, and only there is Pimsy ordered.
void Step12_Duskmoor::nextOnBoard() {
  if (rArr1_.empty()) {
    orderByHand(P, "takePhoto");
  } else if (stage().random().draw(rArr1_) == &akito) {
    order(A, "pickMe");
  } else {
    pose("pimsy1", "lookAnim1");
  }
}

void Step12_Duskmoor::cardboardSeen() {
  pose("pimsy1", "thinkAnim");
  think(P, "thinkAnim1");
}

// The thought opened in cardboardSeen is closed here, after three passes of thinkAnim.
void Step12_Duskmoor::pimsyThinkDone() {
  closeOrder(P);
  pose("pimsy1", "laugh");
  laugh({"laugh"}, [this] {
    pose("pimsy1", "normal");
    order(J, "pickMe");
  });
}

void Step12_Duskmoor::pimsyUpset() {
  talk(P, "talkAnim", {"fr_oh", 2}, &Self::jasmineInsists);
}

void Step12_Duskmoor::jasmineInsists() {
  pose("pimsy1", "tense");
  talk(J, "talkAnim", {"fr_want", 2}, &Self::pimsyGivesIn);
}

void Step12_Duskmoor::pimsyGivesIn() {
  pose("jas2", "normal");
  talk(P, "talkAnim", {"fr_ok"}, [this] {
    pose("pimsy1", "normal");
    order(P, "pickMe");
  });
}

void Step12_Duskmoor::PhotoTaken1() {
  poseAll(Place::board, "normal");
  pose("photoMc", "onePhoto");
  order(P, "comeAhead");
}

}  // namespace duskmoor
