#pragma once

#include <string_view>
#include <vector>

#include "levels/rooms/Room.h"
#include "levels/rooms/photos/Children.h"

namespace duskmoor {

// Behind door 6: two party photos, a collage, a blindfold game and cookies.
class Step12_Duskmoor : public Room {
 public:
  explicit Step12_Duskmoor(Duskmoor& document);

 private:
  using Self = Step12_Duskmoor;
  using Child = photos::Child;
  using Place = photos::Place;

  void setScreen() override;
  // Takes the order bubble along.
  void arrive(const Child& who, std::string_view clip, Frame frame = "normal");
  void allArrive(Place place, Frame frame = "normal");
  void poseAll(Place place, Frame frame);
  void carryAll(Wish wish, Beat then);

  // Clips.cpp
  void scriptPimsy();
  void scriptPimsyTalks();
  void scriptJasmine();
  void scriptBoys();
  void scriptBowTries();
  void scriptScenery();

  // Act1Board.cpp
  void boardWishes();
  void liamProposes();
  void startAct();
  void steppedOnBoard(const Child& who);
  void nextOnBoard();
  void cardboardSeen();
  void pimsyThinkDone();
  void pimsyUpset();
  void jasmineInsists();
  void pimsyGivesIn();
  void PhotoTaken1();

  // Act2Props.cpp
  void propWishes();
  void curtainDone();
  void decideRandmProps();
  void PhotoTaken2();
  void jasmineWantsToLook();

  // Act3Collage.cpp
  void collageWishes();
  void allWowDone();
  void liamTalkDone();
  void pimsyThinkDone1();
  void sheetLaid();
  void startGluing();
  void glueDone();
  void startSticking();
  void photoStickDone();
  void compliments();
  void complimentGiven();
  void jasThinkDone();
  void jasBack();
  void collageAdmired();

  // Act4BowGame.cpp
  void bowGameWishes();
  void turnWishes(const Child& who);
  void raiseCurtain();
  void curtainUpDone();
  void bowTableArrived();
  void linedUp();
  void decideRandmTurn();
  void poseOthers(const Child& who, Frame frame);
  void steppedUp(const Child& who);
  void othersLaugh(const Child& who);
  void tried(const Child& who);
  void take(const Child& who);
  void backInLine(const Child& who);
  void eyeOpenDone();
  void pimsyHurrayDone();

  // Act5Cookies.cpp
  void cookieWishes();
  void traySetDown();
  void decideRandmCookie();
  void showNextEater();
  void cookieTaken();
  void cookieGiven(const Child& who);
  void cookieDone();

  std::vector<const Child*> rArr1_;  // who has yet to go on the board, to get a prop, or to get a cookie
  std::vector<const Child*> rArr2_;  // who has yet to try the bow before Pimsy
  const Child* rAct_ = nullptr;      // who gets the next cookie
};

}  // namespace duskmoor
