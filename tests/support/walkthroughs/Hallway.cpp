/*
 * Plays the hallway by waiting for a label before acting, with the opening scene first unless
 * openDoor is already set, and then takes the ordered door from the bubble's hint.
 */
#include "support/walkthroughs/Hallway.h"

#include "levels/hallway/Doors.h"

namespace duskmoor {

void playOpeningScene(Player& player) {
  player.waitForLabel("bubble", "canAct");
  player.tap("door5");
  player.waitForLabel("mam2", "normal");
  player.carry("mam2", "hitDoor1");
  player.waitUntil("door 5 to close", [&] { return player.clip("door5").currentFrame() == Door::closed; });
}

std::string orderedDoor(Player& player) {
  player.waitForLabel("bubble", "canAct");
  // Cuts three characters, so fr_door2 would become door2; a shorter label makes substr throw.
  return player.label("bubble.hint").substr(std::string_view("fr_").size());
}

int playHallway(Player& player) {
  if (!player.state().openDoor) playOpeningScene(player);
  const std::string door = orderedDoor(player);
  player.tap(door);
  player.waitForLabel("bubble", "canAct");
  player.carry("pimsy", door);
  player.waitForScreen("tutorial");
  return player.state().currentLevel;
}

}  // namespace duskmoor
