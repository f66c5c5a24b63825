#pragma once

#include <string>

#include "support/Player.h"

namespace duskmoor {

// Answers the knock and carries the teacher back, until her door has closed.
void playOpeningScene(Player& player);

// Waits for Pimsy's bubble, and returns the name of the door that it shows.
std::string orderedDoor(Player& player);

// One visit, with the opening scene if that is due, up to the tutorial page. Returns the level that was chosen.
int playHallway(Player& player);

}  // namespace duskmoor
