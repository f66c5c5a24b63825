// Plays a whole game by the tests' walkthroughs and prints its input, for bench-game to replay in a window:
// a line of tick, event and position for each event.

#include <iomanip>
#include <iostream>

#include "support/walkthroughs/WholeGame.h"

int main() try {
  using namespace duskmoor;

  Player player;
  player.startGame();
  const auto print = [&](const char* what) {
    return [&player, what](const PointerEvent& event) {
      std::cout << std::setprecision(17) << player.stage().ticks() << ' ' << what << ' ' << event.position.x << ' '
                << event.position.y << '\n';
    };
  };
  ClipEvents& events = player.stage().root()->events();
  events.down.add(&player, print("down"));
  events.move.add(&player, print("move"));
  events.up.add(&player, print("up"));

  player.tick(100);
  playWholeGame(player);
  player.tick(100);
  player.hover("BtnPlayAgain");
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench-script: " << error.what() << '\n';
  return 1;
}
