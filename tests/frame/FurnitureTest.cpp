/*
 * Checks a room's controls by where they lie and whether a press reaches them.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace duskmoor {
namespace {

constexpr int fingertip = 56;  // points

TEST(Furniture, ControlsAreLargeEnoughOnTheStageAndApart) {
  Player player;
  player.openLevel(firstRoom);
  double left = 0;
  for (const char* name : {"soundBn", "soundBnEffects", "btnPause"}) {
    SCOPED_TRACE(name);
    // A clip without bounds becomes an empty box, which fails the size checks below.
    const Rect box = player.clip(name).bounds().value_or(Rect{});
    EXPECT_GE(box.width(), fingertip);
    EXPECT_GE(box.height(), fingertip);
    EXPECT_GE(box.left, left);
    EXPECT_LE(box.right, Duskmoor::area.right);
    EXPECT_TRUE(player.canPress(name));
    // The next button must begin where this one ends, or further right.
    left = box.right;
  }
}

TEST(Furniture, LevelUpPanelIsOutOfSightAndReachUntilItPlays) {
  Player player;
  player.openLevel(firstRoom);
  EXPECT_FALSE(player.shows("levelUp"));
  EXPECT_FALSE(player.canPress("btnNext"));

  // The panel plays on from frame 2 and comes to rest on 5.
  player.clip("levelUp").gotoAndPlay(2);
  player.tick(20);
  EXPECT_EQ(player.clip("levelUp").currentFrame(), 5);
  EXPECT_TRUE(player.canPress("btnNext"));
}

}  // namespace
}  // namespace duskmoor
