/*
 * Declares a room told as one long chain of callbacks. The methods ending in Wishes say what the
 * player can do for each order, those starting with script say what a clip does as it plays, and
 * the other act methods are the links between them, reached from a wish, a clip, a timer or one
 * another. Three fields carry state from step to step: the boys still without a lolly, Liam's
 * turns with his toy, and what follows a zoom.
 */
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "levels/rooms/Room.h"

namespace duskmoor {

// Behind door 1: trick-or-treat, a spider, and a tattoo for each child.
class Step7_Duskmoor : public Room {
 public:
  explicit Step7_Duskmoor(Duskmoor& document);

 private:
  using Self = Step7_Duskmoor;

  // The frames of the zoom's picture.
  enum class Tattoo { pimsy = 1, jake, liam };

  // Puts the stage in its opening state and, after a delay of 5, asks for the first pick.
  void setScreen() override;

  // Clips.cpp
  void scriptPimsy();
  void scriptPimsyTalks();
  void scriptLiam();
  void scriptJake();
  void scriptMan();
  void scriptProps();

  // Act1BalloonMan.cpp
  void balloonManWishes();
  void pimsySetDown();
  void no1Done();
  void lookBaloonDone();
  void wantsBalloonMan();
  void ghostVoice();
  void ghostVoiceOff();
  void touch1Done();
  void touch2Done();
  void wonders();
  void thinkDone();
  void pimsyYesDone();

  // Act2Lollies.cpp
  void lollyWishes();
  void lollyTaken();
  void comeJake();
  void liamReached();
  void jakeReached();
  void boysSeeLollies();
  // Needs a boy left in rArr_: boysSeeLollies calls it with both still there, and lollyGiven
  // checks first.
  void nextLolly();
  void lollyHandedOut();
  // Takes the name of the boy's clip, not his slot.
  void lollyGiven(std::string_view boy);
  void lollyDone();
  void boysThanked();
  void welcomeSaid();

  // Act3Spider.cpp
  void spiderWishes();
  void spiderSeen();
  void goToDoor();
  void allScare();
  void pimsyLaughsAtBoys();
  void pimsyHasIdea();
  void ideaDone();
  void pimsyShowsSpider();
  void makeAnim();
  void allLaughAtSpider();

  // Act4TattooMan.cpp
  void tattooManWishes();
  void manComes();
  void manCameInside();
  void manHelloDone();
  void childrenGreeted();
  void manAtTable();
  void whoWantsAsked();

  // Act5Book.cpp
  void bookWishes();
  void childrenAtBookTable();
  void tugOverBook();
  void manNoDone();
  void toldToShare();
  void secondBookTaken();
  void readTogether();
  void bookClosed();
  void manCallsThem();
  void childrenAgree();
  void okSaid();

  // Act6JakesTattoo.cpp
  void jakesTattooWishes();
  void jakeAtTable();
  void dipForJake();
  void jakeDipDone();
  void wannaSit();
  void pairSeated();
  void scissorGiven();
  void cutDone();
  void liamPlays();
  void jakesTattooDone();
  void jakeSeated();
  void liamNiceDone();

  // Act7LiamsTattoo.cpp
  void liamsTattooWishes();
  void liamAtTable();
  void chutkiDone();
  void playOffered();
  void pimsyWantsBat();
  void batGiven();
  void jakePlayDone();
  void liamsTattooDone();
  void liamSeated();
  void liamAdmired();
  void amazeSaid();

  // Act8PimsysTattoo.cpp
  void pimsysTattooWishes();
  void pimsyAtTable();
  void liamPlaysAgain();
  void jakePlaysAgain();
  void pimsysTattooDone();
  void manThanked();
  void pimsySeated();
  void pimsyShowsTattoo();
  void zoomPopUp();
  void pimsyAdmired();
  void everyoneLaughs();

  // All three tattoos
  void dipBrush(std::string_view sitter, std::string_view dip);
  void layTable();
  void keepTattoo(std::initializer_list<std::string_view> wearers);
  // Turns canPick off and does not turn it on again; the follow-up has to do so if picking is to
  // go on.
  void zoomIn(Tattoo tattoo, Beat then);
  void zoomOut();

  std::vector<SlotId> rArr_{J, L};  // the boys who have yet to ask for a lolly
  // Goes from 0 to 1 in Jake's act and stays there, which settles which of L's two wantToy wishes
  // answers.
  int playCnt_ = 0;                 // how often Liam has had his toy
  // Set by zoomIn and called by zoomOut. It holds one follow-up, so a second zoomIn before the
  // first has closed would overwrite it.
  Beat afterZoom_;
};

}  // namespace duskmoor
