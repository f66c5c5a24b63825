#pragma once

#include <vector>

#include "support/RoomPlayer.h"
#include "support/walkthroughs/Hallway.h"

namespace duskmoor {

Walkthrough walkthroughOf(int level);

// From the launcher's first frame to the welcome screen, by its start button.
void pressStart(Player& player);

// From the welcome screen to the win screen. Returns the levels in the order played.
std::vector<int> playWholeGame(Player& player);

}  // namespace duskmoor
