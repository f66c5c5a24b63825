// The boys fight over the book of tattoos, and learn to look at it together.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// Two wishes are called wantBook, one for J and one for L, each with its own pick: first book,
// then hitBook once toldToShare has asked for it. secondBookTaken runs at the pick, before
// readTogether.
void Step7_Duskmoor::bookWishes() {
  carry({.asker = M,
         .order = "pickAll",
         .pick = "hitPimsyDoor",
         .who = {P, J, L},
         .carryClip = "Djodi2",
         .dropOn = "hitJake",
         .hand = 5},
        &Self::childrenAtBookTable);
  give({.asker = J, .order = "wantBook", .pick = "book"}, &Self::tugOverBook);
  fetch({.asker = L,
         .order = "wantBook",
         .pick = "hitBook",
         .shows = "fr_book1",
         .point = 17,
         .onPick = &Self::secondBookTaken},
        &Self::readTogether);
}

void Step7_Duskmoor::childrenAtBookTable() {
  enter(J, "jake3");
  enter(P, "pimsy3");
  enter(L, "liam3");
  pose("man1", "normal");
  placeBubble(J, {.x = 238.65, .y = 108.4, .scaleX = -1});
  order(J, "wantBook");
}

// The delays all count from this call: at 10 Jake starts to pull and liam3 goes blank in the same
// step, and at 20 the man objects. noAnim then calls manNoDone at its frame 16.
void Step7_Duskmoor::tugOverBook() {
  pose("jake3", "bookAnim");
  after(10, poses("liam3", "blank"));
  after(10, poses("jake3", "bookPullAnim"));
  after(20, poses("man1", "noAnim"));
}

void Step7_Duskmoor::manNoDone() {
  talk(M, "talkAnim1", {"fr_together"}, &Self::toldToShare);
}

void Step7_Duskmoor::toldToShare() {
  pose({"man1", "liam3"}, "normal");
  pose("jake3", "bookAnim");
  placeBubble(L, {.x = 639.1, .y = 120, .scaleX = 1, .scaleY = 1});
  order(L, "wantBook");
}

void Step7_Duskmoor::secondBookTaken() {
  hide({"hitBook"});
  pose("jake3", "normal");
}

// All steps are queued at once and counted from here, so moving one does not shift the rest.
// bookClosed at 80, fingerAnim at 100 and manCallsThem at 120 pose the same three clips and must
// stay in that order.
void Step7_Duskmoor::readTogether() {
  pose({"jake3", "pimsy3"}, "comeClose");
  pose("liam3", "bookAnim");
  after(5, [this] {
    pose({"jake3", "pimsy3"}, "blank");
    pose("liam3", "bookAnim1");
  });
  after(30, poses("liam3", "bookAnim2"));
  after(80, &Self::bookClosed);
  after(100, poses({"jake3", "liam3", "pimsy3"}, "fingerAnim"));
  after(120, &Self::manCallsThem);
}

void Step7_Duskmoor::bookClosed() {
  pose({"jake3", "pimsy3"}, "goFar");
  pose("liam3", "normal");
  // Both books go back where they came from; the second takes no press without a wish for it.
  show({"book", "hitBook"});
}

void Step7_Duskmoor::manCallsThem() {
  pose({"jake3", "liam3", "pimsy3"}, "fr_view1");
  // The man's second line is started from the end of the first, as both go through the one
  // speaker.
  talk(M, "talkAnim1", {"fr_one"}, [this] { talk(M, "talkAnim2", {"fr_come", 2}, &Self::childrenAgree); });
}

void Step7_Duskmoor::childrenAgree() {
  pose("man1", "normal");
  pose("jake3", "happy");
  talk(L, "talkAnim1", {"fr_ok"}, poses("liam3", "normal"));
  talk(P, "talkAnim", {"fr_ok"}, &Self::okSaid);
}

void Step7_Duskmoor::okSaid() {
  pose({"pimsy3", "jake3"}, "normal");
  order(M, "wantJake");
}

}  // namespace duskmoor
