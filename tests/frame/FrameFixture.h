#pragma once

#include <gtest/gtest.h>

#include "sound/SoundController_Duskmoor.h"
#include "sound/SoundTable.h"
#include "support/Player.h"

namespace duskmoor {

// A level with a room's controls and no story, which counts what its host passes on.
class BareLevel : public Step_Duskmoor {
 public:
  explicit BareLevel(Duskmoor& document) : Step_Duskmoor(document, "shared/hud") {}

  void onEnter() override {
    ++ticks;
    if (onTick) onTick();
  }

  void onDown(const PointerEvent& event) override {
    presses.push_back(event.target.name());
    if (event.target.name() == "btnPause") document().pauseGame();
  }

  int ticks = 0;
  std::vector<std::string> presses;
  std::function<void()> onTick;
};

// The game on its welcome screen, with a bare level behind every door.
class FrameFixture : public testing::Test {
 protected:
  FrameFixture() { player.startGame(); }

  BareLevel& level() const { return player.level<BareLevel>(); }

  // The gain of the one tune that plays.
  double musicGain() {
    for (const auto& tune : musicTable) {
      if (player.isPlaying(tune.id)) return player.playing().at(std::string(tune.librarySound));
    }
    player.fail("no music plays");
  }

  Player player{{.levels = [](int /*number*/, Duskmoor& document) { return std::make_shared<BareLevel>(document); }}};
};

}  // namespace duskmoor
