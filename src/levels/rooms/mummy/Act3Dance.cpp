// A cookie for everyone, and the dance that ends the game.
#include <algorithm>
#include <array>

#include "levels/rooms/mummy/Step11_Duskmoor.h"

namespace duskmoor {
namespace {

// The clip name in `pose` does three jobs: it is where the cookie is dropped, the clip that eats,
// and the picture shown in the teacher's bubble.
struct Eater {
  SlotId who;
  std::string_view pose;
  int hand;
};

// Each value that rAct_ can take needs a row, since showNextCookie looks it up here and uses the
// result without testing for a miss.
constexpr std::array<Eater, 5> eaters{
    {{L, "liam3", 6}, {J, "jas3", 7}, {P, "pimsy3", 8}, {A, "akito1", 9}, {M, "mam3", 22}}};

constexpr Point akitoOnFloor{542, 450};

}  // namespace

// Five wishes share one order and one plate, and `when` lets through just the one whose eater is
// rAct_. A child's cookie keeps the order open for the next eater, while the teacher's lets it
// end.
void Step11_Duskmoor::partyWishes() {
  for (const Eater& eater : eaters) {
    const bool isChild = eater.who != M;
    fetch({.asker = M,
           .order = "giveCookies",
           .pick = "hitCookies",
           .shows = "fr_cookies",
           .dropOn = eater.pose,
           .hand = eater.hand,
           .onPick = &Self::takeCookie,
           .when = [this, who = eater.who] { return rAct_ == who; },
           .keepsOrder = isChild,
           .pickStaysOn = true},
          isChild ? &Self::childEats : &Self::teacherEats);
  }
  tap({.asker = M, .order = "playMusic", .pick = "musicPlayer", .point = 24}, &Self::startDance);
}

// Akito stays in the clip he already had, so he has to be moved to the floor by hand, while the
// others change to clips of their own.
void Step11_Duskmoor::childrenOnFloor() {
  enter(P, "pimsy3");
  enter(J, "jas3");
  enter(L, "liam3");
  enter(A, "akito1");
  child("akito1").moveTo(akitoOnFloor);
  hide({"backRugs"});
  order(M, "giveCookies");
  decideRandmCookie();
}

// The teacher's own comes last.
void Step11_Duskmoor::decideRandmCookie() {
  // The four children are drawn first. The fifth call finds rArr1_ empty and yields M.
  rAct_ = stage().random().drawOr(rArr1_, M);
  slot(M).mood.startClock();
}

// cookieCnt_ is a frame number that starts at 1, so the first cookie picked sets the plate to
// frame 2.
void Step11_Duskmoor::takeCookie() {
  ++cookieCnt_;
  showCookiesLeft();
  showNextCookie();
  if (rAct_ == M) pose("mam3", "normal1");
}

void Step11_Duskmoor::showCookiesLeft() {
  pose("mam3.innerMam.pop1", cookieCnt_);
}

void Step11_Duskmoor::showNextCookie() {
  // The null test must come first, because this also runs from the bubble's own script when
  // nothing is being dragged.
  const bool taken = dragObject() != nullptr && dragObject()->currentLabel() == "fr_cookies";
  pose("bubbleM.helping", taken ? "taken" : "onPlate");
  if (!taken) pose("bubbleM.cookiesLeft", cookieCnt_);
  pose("bubbleM.eater", std::ranges::find(eaters, rAct_, &Eater::who)->pose);
}

// The order matters. The eating pose needs the old rAct_, which decideRandmCookie overwrites, and
// the bubble needs the new one.
void Step11_Duskmoor::childEats() {
  pose("mam3", "normal");
  pose(rAct_, "eatAnim");
  decideRandmCookie();
  showNextCookie();
}

// No further draw is made. The end of mam3's eatAnim leads on to cookieDone.
void Step11_Duskmoor::teacherEats() {
  child("hitCookies").setX(goneForGood);
  pose("mam3", "eatAnim");
}

void Step11_Duskmoor::cookieDone() {
  pose("mam3", "laugh1");
  pose({"pimsy3", "liam3", "jas3", "akito1"}, "laugh");
  laugh({"laugh", "laughA", "laughJS", "laughT"}, &Self::teacherSuggestsDance);
}

void Step11_Duskmoor::teacherSuggestsDance() {
  pose({"pimsy3", "liam3", "jas3", "akito1"}, "normal");
  talk(M, "talkAnim1", {"fr_dance", 3}, &Self::allCheer);
}

void Step11_Duskmoor::allCheer() {
  pose({"liam3", "jas3", "akito1"}, "laugh");
  pose({"pimsy3", "mam3"}, "laugh1");
  laugh({"laugh", "laughT", "laughA", "laughL", "laughJS"}, &Self::teacherWantsMusic);
}

void Step11_Duskmoor::teacherWantsMusic() {
  pose({"pimsy3", "liam3", "jas3", "akito1"}, "normal");
  pose("mam3", "normal1");
  order(M, "playMusic");
}

// Picking is switched off for the rest of the room. The times count from this call: lights at 2,
// dancing at 5, title at 60 and the closing laugh at 120.
void Step11_Duskmoor::startDance() {
  canPick = false;
  pose("mam3", "normal1");
  pose("musicPlayer", "playing");
  playEffects("dj");

  after(2, &Self::lightsDown);
  after(5, poses({"pimsy3", "liam3", "jas3", "akito1"}, "danceAnim"));
  after(60, &Self::showTitle);
  after(120, &Self::danceDone);
}

void Step11_Duskmoor::lightsDown() {
  pose("scenery", "night");
  pose("floor", "lit");
  pose("box.lid", "dancing");
}

void Step11_Duskmoor::showTitle() {
  playEffects("halloween");
  // The title clip is held on frame 1, so it is started from frame 2.
  child("happyHalloween").gotoAndPlay(2);
}

void Step11_Duskmoor::danceDone() {
  pose("happyHalloween", 1);
  pose("pimsy3", "endLaugh");
  pose({"liam3", "jas3", "akito1"}, "laugh");
  pose("mam3", "laugh1");
  closingLaugh({"laugh", "laughL", "laughA", "laughJS", "laughT"});
}

}  // namespace duskmoor
