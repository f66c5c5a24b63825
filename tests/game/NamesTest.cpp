// A walkthrough is too quick to meet most moods, so a label that the art lacks would show only in a child's hands.
#include <gtest/gtest.h>

#include "support/walkthroughs/WholeGame.h"

namespace duskmoor {
namespace {

// A pose that holds something changes its mood by frame number, which cannot fail but can land on anything.
void waitThroughEveryMood(Player& player) {
  constexpr int threeMoodSteps = 185;
  std::vector<const Clip*> holding;
  for (const auto& pose : player.level<Room>().children()) {
    if (pose->currentLabel().starts_with("ExpNormal")) holding.push_back(pose.get());
  }
  player.tick(threeMoodSteps);
  for (const Clip* pose : holding) {
    EXPECT_TRUE(pose->currentLabel().starts_with("Exp")) << pose->name() << " went on to " << pose->currentLabel();
  }
}

class WaitingRoom : public testing::TestWithParam<int> {};

TEST_P(WaitingRoom, HasEveryMoodForEveryOrder) {
  // The clock allows only a few long waits in one game.
  constexpr std::size_t games = 8;
  for (const std::uint64_t seed : {1, 3}) {
    for (std::size_t game = 0; game < games; ++game) {
      Player player({.seed = seed});
      RoomPlayer child(player, walkthroughOf(GetParam()), Manner::meddledWith);
      while (child.hasNextMove()) {
        if (child.served().size() % games == game) waitThroughEveryMood(player);
        child.playMove();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Names, WaitingRoom, testing::Range(firstRoom, hallwayLevel), levelName);

}  // namespace
}  // namespace duskmoor
