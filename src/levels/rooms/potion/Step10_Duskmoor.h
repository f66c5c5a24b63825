#pragma once

#include <string_view>
#include <vector>

#include "levels/rooms/Room.h"

namespace duskmoor {

// Behind door 4: a witch rescues Pimsy from a ghost, and the children help her brew a potion.
class Step10_Duskmoor : public Room {
 public:
  explicit Step10_Duskmoor(Duskmoor& document);

 private:
  using Self = Step10_Duskmoor;

  enum class Reaction { laugh, clap };
  // The side of its owner to which a bubble leans, as its horizontal scale.
  enum class Side { left = 1, right = -1 };

  void setScreen() override;
  // The current poses of all three children.
  void poseChildren(std::string_view label);
  void poseFriends(std::string_view label);
  void moveBubble(SlotId who, Side side);
  void allAgree(std::string_view line, Beat then);

  // Clips.cpp
  void scriptPimsy();
  void scriptFriends();
  void scriptTalks();
  void scriptGhost();
  void scriptWitch();
  void scriptCauldron();

  // Act1Ghost.cpp
  void ghostWishes();
  void pimsyComesIn();
  void pimsyCameInside();
  void friendsGreet();
  void ghostDoorOpens();
  void ghostWails();
  void batsFly();
  void batsGone();
  void allScare();
  void scareLooped();
  void pickPimsy();
  void pimsyHeld();
  void witchCalled();
  void smokeCleared();
  void witchShow();
  void witchArrived();
  void pimsyDroped();
  void showFun();
  void magicDone();
  void ghostGone();
  void pimsyThanksWitch();

  // Act2Fire.cpp
  void fireWishes();
  void witchReached();
  void childrenThankWitch();
  void witchWantsWood();
  void woodLaid();
  void flameDone();
  void pimsyAsksWhat();
  void witchTellsOfPotion();
  void pimsyAgrees();

  // Act3Cauldron.cpp
  void cauldronWishes();
  void childrenAtCauldron();
  void witchReassures();
  void pimsyThinks();
  void pimsyThinkDone();
  void potOnFire();
  void witchThumbShown();
  void witchWantsWater();
  void pour(Frame pouring);
  void waterDroped();

  // Act4Brewing.cpp
  void brewingWishes();
  void putBack(std::string_view jar);
  void colorDroped();
  void decideRandmOrder();
  void decideRandmOrder1();
  void witchStirs();
  void stirred();
  void smellComes();
  void smellTaken();
  void lastStir();
  void greenTurned();
  void childrenWantToPlay();

  // Act5CandyGame.cpp
  void candyGameWishes();
  void childrenAtGame();
  void gameAppeard();
  void decideRandmTurn();
  void readyToThrow(SlotId who, std::string_view thrower);
  void liamTried();
  void giveChance();
  void jasTried();
  void pimsyHurrayDone();

  // Act6Feast.cpp
  void feastWishes();
  void giveToEat();
  void decideRandmPotion();
  void bowlTaken();
  void friendServed(std::string_view eater);
  void pimsyServed();
  void pimsyPraised();
  void allEat();
  void allLaugh();

  SlotId drawChild();

  int scareCnt_ = 0;
  int stirCnt_ = 0;
  std::vector<std::string_view> rArr1_;  // the orders for the ingredients still to go in
  std::vector<Reaction> rArr2_;
  std::vector<SlotId> friendsWaiting_;  // for a throw, later for a bowl
  SlotId rAct_ = P;                     // who gets the next bowl
};

}  // namespace duskmoor
