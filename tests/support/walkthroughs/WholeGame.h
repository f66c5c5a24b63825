#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoomPlayer.h"
#include "support/walkthroughs/Hallway.h"

namespace duskmoor {

Walkthrough walkthroughOf(int level);
// For tests that run once for each level.
std::string levelName(const testing::TestParamInfo<int>& level);

// From the launcher's first frame to the welcome screen, by its start button.
void pressStart(Player& player);

// From the welcome screen to the win screen. Returns the levels in the order played.
std::vector<int> playWholeGame(Player& player);

}  // namespace duskmoor
