// Pimsy gets the bag of lollies, and shares them with Jake and Liam.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// Both boys wait for an order of the same name, wantLolly; the asker tells the two wishes apart.
// lollyHandedOut runs at the pick, and lollyGiven once the lolly has arrived.
void Step7_Duskmoor::lollyWishes() {
  give({.asker = P, .order = "wantBag", .pick = "bag"}, poses("pimsy2", "lollyAnim"));
  tap({.asker = P, .order = "eatLolly", .pick = "pimsy2", .point = 3}, [this] {
    pose("pimsy2", "lollyEatAnim");
    pose("balloonMan", "leaving");
  });
  fetch({.asker = L,
         .order = "wantLolly",
         .pick = "hitLolly",
         .shows = "fr_lolly",
         .point = 4,
         .onPick = &Self::lollyHandedOut},
        [this] { lollyGiven("liam2"); });
  fetch({.asker = J,
         .order = "wantLolly",
         .pick = "hitLolly",
         .shows = "fr_lolly1",
         .point = 4,
         .onPick = &Self::lollyHandedOut},
        [this] { lollyGiven("jake2"); });
}

void Step7_Duskmoor::lollyTaken() {
  pose("pimsy2", "ExpNormalLolly");
  order(P, "eatLolly");
}

void Step7_Duskmoor::comeJake() {
  pose("pimsy2", "lollyNormal");
  pose({"liam1", "jake1"}, "comeAnim");
  playEffects("appear");
}

void Step7_Duskmoor::liamReached() {
  blank({"liam1"});
  enter(L, "liam2");
}

// comeJake starts both walks together, and liam1 ends at frame 6 against frame 7 for jake1, so
// liam2 has already entered when it is told to laugh here. A shorter walk for Jake would upset
// that.
void Step7_Duskmoor::jakeReached() {
  blank({"jake1"});
  enter(J, "jake2", "laugh");
  pose("liam2", "laugh");
  pose("pimsy2", "lollyLaugh");
  laugh({"laugh", "laughJ", "laughL"}, &Self::boysSeeLollies);
}

void Step7_Duskmoor::boysSeeLollies() {
  pose("pimsy2", "lollyNormal");
  pose({"liam2", "jake2"}, "normal");
  placeBubble(L, {.x = 392.9, .y = 281.9, .scaleY = -1});
  nextLolly();
}

// The draw takes the boy out of rArr_, which is how lollyHandedOut and lollyGiven tell the first
// lolly from the last: one boy is left after the first draw, none after the second.
void Step7_Duskmoor::nextLolly() {
  order(stage().random().draw(rArr_), "wantLolly");
}

void Step7_Duskmoor::lollyHandedOut() {
  if (!rArr_.empty()) {
    pose("pimsy2", "pimsyLolly1");
    return;
  }
  pose("pimsy2", "pimsyLolly2");
  pose("bag", 2);
  show({"bag"});
}

void Step7_Duskmoor::lollyGiven(std::string_view boy) {
  pose(boy, "lollyAnim");
  if (rArr_.empty()) {
    pose("pimsy2", "lollyEatAnim1");
  } else {
    nextLolly();
  }
}

// Both boys speak at once, but the follow-up hangs on J's talk alone, so boysThanked runs once.
void Step7_Duskmoor::lollyDone() {
  pose("spider", 2);
  pose("pimsy2", "fr_view1");
  talk(L, "talkAnim", {"fr_thanks"});
  talk(J, "talkAnim", {"fr_thanks"}, &Self::boysThanked);
}

void Step7_Duskmoor::boysThanked() {
  pose("liam2", "fr_view1");
  pose("jake2", "fr_view2");
  talk(P, "talkAnim5", {"fr_welcome"}, &Self::welcomeSaid);
}

void Step7_Duskmoor::welcomeSaid() {
  pose({"liam2", "jake2"}, "normal");
  pose("pimsy2", "fr_view3");
}

}  // namespace duskmoor
