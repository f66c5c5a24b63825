// Jake gets his tattoo while Pimsy cuts paper and Liam plays.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// L's wantToy wish is set up again in pimsysTattooWishes for the same toy; the conditions on
// playCnt_ keep the two apart, so this one answers at 0 and the later one at 1.
void Step7_Duskmoor::jakesTattooWishes() {
  carry({.asker = M, .order = "wantJake", .pick = "jake3", .who = {J}, .dropOn = "hitTable", .hand = 7},
        &Self::jakeAtTable);
  give({.asker = M, .order = "wantBrush", .pick = "brush"}, &Self::dipForJake);
  carry({.asker = P,
         .order = "pickMe1",
         .pick = "hitPimsyLiam",
         .who = {P, L},
         .carryClip = "Djodi1",
         .dropOn = "hitPimsyChair",
         .hand = 8,
         .onPick = poses({"chair1", "chair2", "chair3"}, 2)},
        &Self::pairSeated);
  give({.asker = P, .order = "wantScissor", .pick = "scissor"}, &Self::scissorGiven);
  give({.asker = L, .order = "wantToy", .pick = "toy1", .when = [this] { return playCnt_ == 0; }}, &Self::liamPlays);
  carry({.asker = J, .order = "pickMe2", .pick = "jake4", .dropOn = "hitJake1", .hand = 9}, &Self::jakeSeated);
}

void Step7_Duskmoor::jakeAtTable() {
  enter(J, "jake4");
  pose("man1", "normal");
  order(M, "wantBrush");
}

void Step7_Duskmoor::dipForJake() {
  dipBrush("jake4", "dipAnimJake");
}

// From here the man works on in jakeAnim while the story moves to the others: lookTableAnim leads
// to wannaSit, and jakesTattooDone ends the painting after Liam has played.
void Step7_Duskmoor::jakeDipDone() {
  pose("man1", "jakeAnim");
  pose("pimsy3", "lookTableAnim");
}

void Step7_Duskmoor::wannaSit() {
  pose("pimsy3", "normal");
  placeBubble(P, {.x = 478.6, .y = 114, .scaleX = 1});
  order(P, "pickMe1");
}

void Step7_Duskmoor::pairSeated() {
  enter(P, "pimsy4");
  enter(L, "liam4");
  placeBubble(P, {.x = 400, .y = 180.75, .scaleX = 1});
  order(P, "wantScissor");
}

void Step7_Duskmoor::scissorGiven() {
  hide({"paper", "table"});
  pose("pimsy4", "cutAnim");
  playEffects("scissor");
}

// Reached from frame 25 of cutAnim. toy1 has been hidden since setScreen and must be visible
// before Liam asks for it.
void Step7_Duskmoor::cutDone() {
  show({"table", "scissor", "toy1"});
  pose("pimsy4", "playAnim");
  playEffects("pimsyHappy");
  placeBubble(L, {.x = 547.05, .y = 141, .scaleX = -1});
  order(L, "wantToy");
}

void Step7_Duskmoor::liamPlays() {
  // Counted before the timer starts, so from now on the wish in Pimsy's act is the one that
  // matches.
  ++playCnt_;
  pose("liam4", "playAnim");
  after(20, &Self::jakesTattooDone);
}

void Step7_Duskmoor::jakesTattooDone() {
  keepTattoo({"Djake", "jake4"});
  layTable();
  pose("man1", "normal1");
  pose("jake4", "normal");
  placeBubble(J, {.x = 359.3, .y = 148.45, .scaleX = 1});
  order(J, "pickMe2");
}

void Step7_Duskmoor::jakeSeated() {
  enter(J, "jake5", "showTattoAnim");
  zoomIn(Tattoo::jake, [this] {
    // zoomIn left picking off, and the man's next order needs it. That order comes when liam4's
    // lookTattoAnim reaches frame 28 and calls liamNiceDone.
    canPick = true;
    pose({"pimsy4", "liam4"}, "lookTattoAnim");
  });
}

void Step7_Duskmoor::liamNiceDone() {
  pose({"pimsy4", "liam4", "jake5"}, "normal");
  show({"toy1", "toy2"});
  order(M, "wantLiam");
}

}  // namespace duskmoor
