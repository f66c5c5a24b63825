/*
 * Lets the Monkey loose on the real game. One suite checks that each room can still be finished
 * while it interferes, the other that long random play leaves the hallway playable. The game and
 * the monkey share a seed, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "Monkey.h"
#include "Rounds.h"
#include "support/walkthroughs/WholeGame.h"

namespace duskmoor {
namespace {

// The monkey alone would never get far into a story, so a child plays a move after each of its turns.
class MeddledRoom : public testing::TestWithParam<int> {};

TEST_P(MeddledRoom, CanStillBeFinished) {
  long events = 0;
  for (int seed = 1; seed <= rounds(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Player player({.seed = static_cast<std::uint64_t>(seed)});
    Monkey monkey(player, seed);
    RoomPlayer child(player, walkthroughOf(GetParam()), Manner::meddledWith);
    while (child.hasNextMove()) {
      child.playMove();
      // Odd seeds meddle longer between moves than even ones.
      monkey.meddle(seed % 2 == 0 ? 25 : 70);
      // The room is over, so there is nothing left to tidy up.
      if (player.state().currentLevel != GetParam()) break;
      child.tidyUp();
    }
    // A bonus of 0 is taken as a room that was not finished in time.
    if (player.state().scoreArr.at(GetParam()).bonus == 0) player.fail("the room was not finished in time");
    events += monkey.events();
  }
  std::cout << "monkey events: " << events << '\n';
}

INSTANTIATE_TEST_SUITE_P(Monkey, MeddledRoom, testing::Range(firstRoom, hallwayLevel), levelName);

class Rampage : public testing::TestWithParam<int> {};

TEST_P(Rampage, RaisesNoErrorAndLeavesTheGamePlayable) {
  Player player({.seed = static_cast<std::uint64_t>(GetParam())});
  Monkey monkey(player, GetParam());
  monkey.rampage(200);
  for (int round = 0; round < rounds(); ++round) {
    player.openLevel(GetParam());
    monkey.rampage(2500);
  }
  // The monkey may have left the application in the background.
  player.activate();
  player.openLevel(hallwayLevel);
  playHallway(player);
  std::cout << "monkey events: " << monkey.events() << '\n';
}

// The end of a range is left out, so the + 1 brings in the hallway.
INSTANTIATE_TEST_SUITE_P(Monkey, Rampage, testing::Range(firstRoom, hallwayLevel + 1), levelName);

}  // namespace
}  // namespace duskmoor
