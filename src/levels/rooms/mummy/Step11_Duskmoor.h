#pragma once

#include <vector>

#include "levels/rooms/Room.h"

namespace duskmoor {

// Behind door 5, the last to open: a mummy box, cookies, and the dance that wins the game.
class Step11_Duskmoor : public Room {
 public:
  explicit Step11_Duskmoor(Duskmoor& document);

 private:
  using Self = Step11_Duskmoor;

  static constexpr double goneForGood = -500;  // the x of a hit area that is done with

  void setScreen() override;

  // Clips.cpp
  void scriptPimsy();
  void scriptFriends();
  void scriptTeacher();
  void scriptTitle();

  // Act1Photos.cpp
  void photoWishes();
  void akitoBesideBox();
  void jasTakesPhoto();
  void jasPhotoDone();
  void pimsyComes();
  void pimsyReached();
  void akitoGreets();
  void boxSeen();
  void liamWantsCloser();
  void liamBesideBox();
  void pimsyGoesToBox();
  void pimsyOnPlace();
  void liamTalkDone();
  void tryDone();
  void jasSuggestsPhoto();
  void akitoOffers();
  void pimsyAgrees();
  void akitoWantsCamera();
  void akitoTakesPhoto();
  void guyzNormal();
  void photoDone();

  // Act2Mummy.cpp
  void mummyWishes();
  void boxStirs();
  void allCame();
  void boxOpens();
  void mummyComesOut();
  void boxCloses();
  void boxShuts();
  void teacherSpeaks();
  void allRelieved();
  void teacherWantsPlace();
  void teacherOnPlace();

  // Act3Dance.cpp
  void partyWishes();
  void childrenOnFloor();
  void decideRandmCookie();
  void takeCookie();
  void showCookiesLeft();
  void showNextCookie();
  void childEats();
  void teacherEats();
  void cookieDone();
  void teacherSuggestsDance();
  void allCheer();
  void teacherWantsMusic();
  void startDance();
  void lightsDown();
  void showTitle();
  void danceDone();

  int cookieCnt_ = 1;                      // the frame of the teacher's plate
  std::vector<SlotId> rArr1_{L, J, A, P};  // who has had no cookie yet
  SlotId rAct_ = M;                        // whose cookie is next
};

}  // namespace duskmoor
