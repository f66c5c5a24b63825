/*
 * Chains hallway visits and rooms into a full game. Each visit yields the level that was chosen,
 * the level picks the walkthrough, and the loop goes round for as long as the button after a room
 * leads back to the level screen.
 */
#include "support/walkthroughs/WholeGame.h"

#include <array>

#include "support/walkthroughs/Balloons.h"
#include "support/walkthroughs/Costumes.h"
#include "support/walkthroughs/Mummy.h"
#include "support/walkthroughs/Photos.h"
#include "support/walkthroughs/Potion.h"
#include "support/walkthroughs/Tattoo.h"

namespace duskmoor {

Walkthrough walkthroughOf(int level) {
  constexpr std::array rooms{tattooWalkthrough, balloonsWalkthrough, costumesWalkthrough,
                             potionWalkthrough, mummyWalkthrough,    photosWalkthrough};
  // With firstRoom at 7, level 10 takes index 3, the potion room; level 13, the hallway, has no
  // entry and makes at() throw.
  return rooms.at(level - firstRoom)();
}

std::string levelName(const testing::TestParamInfo<int>& level) {
  constexpr std::array names{"Tattoo", "Balloons", "Costumes", "Potion", "Mummy", "Photos", "Hallway"};
  return names.at(level.param - firstRoom);
}

void pressStart(Player& player) {
  // The condition itself taps, so the press is tried again at each check until the welcome screen
  // is there.
  player.waitUntil("the start button to take a click", [&] {
    if (player.canPress("start2")) player.tap("start2");
    return player.screen() == "welcome";
  });
}

std::vector<int> playWholeGame(Player& player) {
  constexpr int lookAround = 50;  // ticks
  std::vector<int> levels;
  player.tap("BtnPlay");
  while (player.screen() == "level") {
    levels.push_back(playHallway(player));
    player.tick(lookAround);
    player.tap("btnStart");
    RoomPlayer(player, walkthroughOf(levels.back())).playToLevelUp();
    player.tick(lookAround);
    player.tap("btnNext");
  }
  return levels;
}

}  // namespace duskmoor
