// Each child gets a bowl of the potion, and finds it delicious.
#include <utility>

#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {

void Step10_Duskmoor::feastWishes() {
  // The three wishes share order and pick area, so the test on rAct_ lets just the current guest's
  // bowl count. The friends' wishes keep the order standing, which is why giveToEat gives it once;
  // Pimsy's, the last, does not.
  const auto bowlFor = [this](SlotId who, std::string_view eater, int hand, Beat then) {
    fetch({.asker = M,
           .order = "givePotion",
           .pick = "hitTray",
           .shows = "fr_bowl",
           .dropOn = eater,
           .hand = hand,
           .onPick = &Self::bowlTaken,
           .when = [this, who] { return rAct_ == who; },
           .patient = true,
           .keepsOrder = who != P,
           .pickStaysOn = true},
          std::move(then));
  };
  bowlFor(L, "liam3", 10, [this] { friendServed("liam3"); });
  bowlFor(J, "jas3", 11, [this] { friendServed("jas3"); });
  bowlFor(P, "pimsy4", 12, &Self::pimsyServed);
}

void Step10_Duskmoor::giveToEat() {
  pose("witch1", "normalTray");
  // The candy game used this list up, so it is filled again for the bowls.
  friendsWaiting_ = {L, J};
  decideRandmPotion();
  order(M, "givePotion");
}

// Sets the guest and the picture in the witch's bubble together. Changing one without the other
// would show a child who cannot be served.
void Step10_Duskmoor::decideRandmPotion() {
  rAct_ = drawChild();
  pose("bubbleM.hint.guest", rAct_ == L ? "liam" : rAct_ == J ? "jas" : "pimsy");
}

void Step10_Duskmoor::bowlTaken() {
  child("witch1.innerMc.tray").nextFrame();
}

void Step10_Duskmoor::friendServed(std::string_view eater) {
  pose(eater, "eatAnim1");
  decideRandmPotion();
}

// Her eating leads on through the scripts: eatAnim1 hands over to talkAnim2, which calls
// pimsyPraised at frame 22.
void Step10_Duskmoor::pimsyServed() {
  canPick = false;
  pose("witch1", "normal");
  pose("pimsy4", "eatAnim1");
}

void Step10_Duskmoor::pimsyPraised() {
  pose("pimsy4", "eatLoop");
  // Jasmine's talkAnim2 is the one that moves the scene on, by calling allEat at frame 19.
  poseFriends("talkAnim2");
}

void Step10_Duskmoor::allEat() {
  poseChildren("eatAnim2");
}

void Step10_Duskmoor::allLaugh() {
  // Started from frame 36 of Pimsy's eatAnim2, so her clip sets the end of the meal for everybody.
  pose("pimsy4", "endLaugh");
  pose({"liam3", "jas3", "witch1"}, "laugh");
  closingLaugh({"laugh", "laughJ", "laughL", "wLaugh"});
}

}  // namespace duskmoor
