// Back at the table Pimsy shares out the cookies, and has the last one herself.
#include "levels/rooms/photos/Step12_Duskmoor.h"

namespace duskmoor {

using namespace photos;

// The four giving wishes are open under one order, and `when` admits only the child in rAct_.
// Pimsy's own cookie doesn't keep the order, so it ends the round.
void Step12_Duskmoor::cookieWishes() {
  carryAll({.asker = P, .order = "pickUs1", .pick = "hitBowGame", .dropOn = "hitTable", .hand = 14}, [this] {
    allArrive(Place::table);
    order(P, "dropCookies");
  });
  // These parts vanish when the tray is picked up. traySetDown shows a different set on the table.
  const auto liftTray = hides({"cookies1", "pop11", "pop22", "pop33", "pop44"});
  fetch({.asker = P,
         .order = "dropCookies",
         .pick = "hitCookies",
         .shows = "fr_stuff",
         .dropOn = "hitCookies1",
         .point = 28,
         .hand = 29,
         .onPick = liftTray},
        &Self::traySetDown);
  for (const Child* who : everyone) {
    give({.asker = P,
          .order = "giveCookies",
          .pick = "cookies",
          .dropOn = who->at(Place::table),
          .hand = who->cookieHand,
          .onPick = &Self::cookieTaken,
          .when = [this, who] { return rAct_ == who; },
          .keepsOrder = who != &pimsy},
         [this, who] { cookieGiven(*who); });
  }
}

void Step12_Duskmoor::traySetDown() {
  show({"cookies", "pop1", "pop2", "pop3", "pop4"});
  rArr1_ = {&jasmine, &liam, &akito};
  order(P, "giveCookies");
  decideRandmCookie();
}

// Pimsy's patience starts afresh for each cookie.
void Step12_Duskmoor::decideRandmCookie() {
  rAct_ = stage().random().drawOr(rArr1_, &pimsy);
  pose("pimsy4", "normal");
  slot(P).mood.startClock();
}

void Step12_Duskmoor::showNextEater() {
  pose("bubbleP.eater", rAct_->at(Place::table));
}

// Should the last cookie fly back, the open order makes the plate pressable again.
void Step12_Duskmoor::cookieTaken() {
  if (rAct_ == &pimsy) child("cookies").setPresses(Presses::none);
}

// The child comes in as an argument because decideRandmCookie replaces rAct_ halfway through, and
// showNextEater then needs the new value.
void Step12_Duskmoor::cookieGiven(const Child& who) {
  pose(who.at(Place::table), "eatAnim");
  child("yumMc").moveTo(child(who.at(Place::table)).position());
  child("yumMc").gotoAndPlay(2);
  if (&who == &pimsy) {
    // No draw follows the last cookie. decideRandmCookie would pose pimsy4 as normal and cut short
    // the eatAnim whose end calls cookieDone.
    canPick = false;
  } else {
    decideRandmCookie();
    showNextEater();
  }
}

void Step12_Duskmoor::cookieDone() {
  pose("pimsy4", "endLaugh");
  pose({"liam4", "jas4", "akito4"}, "laugh");
  closingLaugh({"laugh", "laughA", "laughJS"});
}

}  // namespace duskmoor
