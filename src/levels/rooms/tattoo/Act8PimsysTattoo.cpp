// Pimsy gets her tattoo, and shows it off.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// By now playCnt_ is 1, as liamPlays has run, so L's wantToy reaches liamPlaysAgain and not
// liamPlays. liamPlaysAgain does not count any further.
void Step7_Duskmoor::pimsysTattooWishes() {
  carry({.asker = M, .order = "wantPimsy", .pick = "pimsy4", .who = {P}, .dropOn = "hitTable", .hand = 7},
        &Self::pimsyAtTable);
  give({.asker = L, .order = "wantToy", .pick = "toy1", .when = [this] { return playCnt_ == 1; }},
       &Self::liamPlaysAgain);
  give({.asker = J, .order = "wantToy", .pick = "toy2"}, &Self::jakePlaysAgain);
  carry({.asker = P, .order = "pickMe3", .pick = "pimsy5", .dropOn = "hitPimsy1", .hand = 19}, &Self::pimsySeated);
  tap({.asker = P, .order = "showTatto", .pick = "pimsy4", .point = 20}, &Self::pimsyShowsTattoo);
}

// The painting lasts as long as a chain of toys: Liam's, then Jake's, then a wait of 20 before
// pimsysTattooDone.
void Step7_Duskmoor::pimsyAtTable() {
  enter(P, "pimsy5", "blank");
  dipBrush("pimsy5", "dipAnimPimsy");
  placeBubble(L, {.x = 553.15, .y = 160.2, .scaleX = -1});
  order(L, "wantToy");
}

void Step7_Duskmoor::liamPlaysAgain() {
  pose("liam4", "playAnim");
  placeBubble(J, {.x = 493.1, .y = 166.6, .scaleX = 1});
  order(J, "wantToy");
}

void Step7_Duskmoor::jakePlaysAgain() {
  pose("jake5", "playAnim");
  after(20, &Self::pimsysTattooDone);
}

void Step7_Duskmoor::pimsysTattooDone() {
  keepTattoo({"Dpimsy", "pimsy4"});
  layTable();
  show({"brush"});
  pose("man1", "fr_happy");
  talk(P, "talkAnim1", {"fr_thanks"}, &Self::manThanked);
}

void Step7_Duskmoor::manThanked() {
  pose({"pimsy5", "man1"}, "normal");
  placeBubble(P, {.x = 283.45, .y = 125, .scaleX = -1});
  order(P, "pickMe3");
}

void Step7_Duskmoor::pimsySeated() {
  enter(P, "pimsy4");
  pose({"jake5", "liam4"}, "normal");
  show({"toy1", "toy2"});
  placeBubble(P, {.x = 587.55, .y = 178, .scaleX = -1});
  order(P, "showTatto");
}

// Picking is turned off here already, as the zoom starts later, at frame 10 of showTattoAnim,
// through zoomPopUp. No order follows in this act, so it is not turned on again.
void Step7_Duskmoor::pimsyShowsTattoo() {
  canPick = false;
  pose("pimsy4", "showTattoAnim");
}

void Step7_Duskmoor::zoomPopUp() {
  zoomIn(Tattoo::pimsy, &Self::pimsyAdmired);
}

void Step7_Duskmoor::pimsyAdmired() {
  pose("pimsy4", "normal");
  pose("liam4", "fingerTouchAnim");
  // The line fr_beauty is what makes Jake's talkAnim play jakeBeauty; see scriptJake.
  talk(J, "talkAnim", {"fr_beauty"}, &Self::everyoneLaughs);
}

// The end of the room's story: closingLaugh is given no follow-up, unlike the calls to laugh.
void Step7_Duskmoor::everyoneLaughs() {
  pose({"jake5", "liam4"}, "laugh");
  pose("pimsy4", "endLaugh");
  closingLaugh({"laugh", "laughJ", "laughL"});
}

}  // namespace duskmoor
