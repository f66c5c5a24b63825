// Liam gets his tattoo. Pimsy is worried for him, and Jake cheers her up with a game.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// J's toy wish is named wantToy1 here, apart from the wantToy of the last act, though both pick
// toy2.
void Step7_Duskmoor::liamsTattooWishes() {
  carry({.asker = M, .order = "wantLiam", .pick = "liam4", .who = {L}, .dropOn = "hitTable", .hand = 7},
        &Self::liamAtTable);
  give({.asker = P, .order = "wantBat", .pick = "bat"}, &Self::batGiven);
  give({.asker = J, .order = "wantToy1", .pick = "toy2"}, poses("jake5", "playAnim1"));
  carry({.asker = L, .order = "pickMe2", .pick = "hitTable", .dropOn = "hitLiamChair", .hand = 10}, &Self::liamSeated);
}

// The man's dip clip hands over to liamAnim and calls no method, so the story goes on through
// Jake: chutkiAnim starts after 20 and calls chutkiDone at its frame 17.
void Step7_Duskmoor::liamAtTable() {
  dipBrush("liam5", "dipAnimLiam");
  pose("pimsy4", "lookMan");
  playEffects("tense");
  after(20, poses("jake5", "chutkiAnim"));
}

void Step7_Duskmoor::chutkiDone() {
  pose("pimsy4", "lookAtJake");
  talk(J, "talkAnim2", {"fr_play", 2}, &Self::playOffered);
}

void Step7_Duskmoor::playOffered() {
  pose("jake5", "normal");
  talk(P, "talkAnim1", {"fr_no", 2}, &Self::pimsyWantsBat);
}

void Step7_Duskmoor::pimsyWantsBat() {
  pose("pimsy4", "normal");
  placeBubble(P, {.x = 670, .y = 177, .scaleX = -1, .scaleY = 1});
  order(P, "wantBat");
}

void Step7_Duskmoor::batGiven() {
  pose("pimsy4", "batAnim");
  placeBubble(J, {.x = 469.4, .y = 141.75, .scaleX = 1, .scaleY = 1});
  order(J, "wantToy1");
}

// batAnim loops until Pimsy is posed anew here, and it sets off the ball sound at frames 3 and 8,
// so the sound has to be stopped as well.
void Step7_Duskmoor::jakePlayDone() {
  show({"bat", "toy2"});
  pose({"jake5", "pimsy4"}, "laugh");
  stopSound(SOUND_BALL);
  laugh({"laugh", "laughJ"}, &Self::liamsTattooDone);
}

// liam5 was blanked by dipBrush and is entered again for the carry to his chair; liam4, where he
// sits afterwards, is given its tattoo now, before liamSeated shows it.
void Step7_Duskmoor::liamsTattooDone() {
  keepTattoo({"Dliam", "liam4"});
  layTable();
  pose({"pimsy4", "jake5"}, "normal");
  pose("man1", "normal1");
  enter(L, "liam5");
  placeBubble(L, {.x = 300, .y = 135, .scaleX = 1, .scaleY = 1});
  order(L, "pickMe2");
}

void Step7_Duskmoor::liamSeated() {
  enter(L, "liam4", "showTatooAnim");
  zoomIn(Tattoo::liam, &Self::liamAdmired);
}

void Step7_Duskmoor::liamAdmired() {
  canPick = true;
  pose("pimsy4", "thumbAnim");
  talk(J, "talkAnim2", {"fr_amaze"}, &Self::amazeSaid);
}

void Step7_Duskmoor::amazeSaid() {
  pose({"jake5", "liam4"}, "normal");
  order(M, "wantPimsy");
}

}  // namespace duskmoor
