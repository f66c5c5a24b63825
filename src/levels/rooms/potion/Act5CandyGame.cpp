// The witch conjures up a game, and each child throws a candy.
#include <array>

#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {
namespace {

// A child has one clip for standing in line and another for throwing; moving between them means
// entering the one and blanking the other.
struct Turn {
  SlotId who;
  std::string_view waiting;
  std::string_view thrower;
};

constexpr std::array<Turn, 3> turns{{{P, "pimsy3", "pimsy4"}, {L, "liam3", "liam4"}, {J, "jas3", "jas4"}}};

}  // namespace

void Step10_Duskmoor::candyGameWishes() {
  carry({.asker = P,
         .order = "pickUs1",
         .pick = "hitJodi1",
         .who = {P, L, J},
         .carryClip = "Djodi1",
         .dropOn = "hitJodi2",
         .hand = 15},
        &Self::childrenAtGame);
  tap({.asker = M, .order = "doMagic", .pick = "hitWitch", .point = 8}, poses("witch1", "gameAnim"));
  for (const Turn& turn : turns) {
    // The turn is captured by value, so each callback keeps its own child and clip after the loop
    // has moved on.
    carry({.asker = turn.who, .order = "pickMe", .pick = turn.waiting, .dropOn = "hitPlace", .hand = 9},
          [this, turn] { readyToThrow(turn.who, turn.thrower); });
    give({.asker = turn.who, .order = "wantCandy", .pick = "candy"}, poses(turn.thrower, "throwAnim"));
  }
}

void Step10_Duskmoor::childrenAtGame() {
  for (const Turn& turn : turns) {
    enter(turn.who, turn.waiting);
    moveBubble(turn.who, Side::left);
  }
  orderByHand(M, "doMagic");
}

void Step10_Duskmoor::gameAppeard() {
  pose("witch1", "normal");
  // Pimsy is left out because drawChild falls back on her once the list is empty, which makes her
  // throw the last one.
  friendsWaiting_ = {L, J};
  decideRandmTurn();
}

void Step10_Duskmoor::decideRandmTurn() {
  order(drawChild(), "pickMe");
}

// The bubble is placed after the new clip is entered, and leans right here, whereas it leaned left
// in the line.
void Step10_Duskmoor::readyToThrow(SlotId who, std::string_view thrower) {
  enter(who, thrower);
  moveBubble(who, Side::right);
  order(who, "wantCandy");
}

void Step10_Duskmoor::liamTried() {
  show({"candy1"});
  pose("liam4", "tense");
  playEffects("tenseL");
  // Gives Liam's tense pose time to be seen; frame 3 of goAnim1 then calls giveChance, which sends
  // him back in line and draws the next child.
  after(10, poses("liam4", "goAnim1"));
}

void Step10_Duskmoor::giveChance() {
  blank({"liam4"});
  enter(L, "liam3");
  decideRandmTurn();
}

// Reached after the whole run of throwAnim, hurrayAnim and goAnim1.
void Step10_Duskmoor::jasTried() {
  blank({"jas4"});
  enter(J, "jas3");
  decideRandmTurn();
}

// Ends the game, as Pimsy throws last. She stays in pimsy4, the clip that the feast feeds, and
// frame 30 of talkAnim1 calls giveToEat.
void Step10_Duskmoor::pimsyHurrayDone() {
  pose("pimsy4", "normal");
  pose("pot1", "fr_half");
  pose("flame", 1);
  stopSound(SOUND_BOIL);
  stopSound(SOUND_FIRE);
  pose("witch1", "talkAnim1");
}

}  // namespace duskmoor
