// The game's ticks on their own: the whole game of bench-script, with no window, so that no drawing leaves the
// caches cold. Usage: bench-script | bench-ticks

#include <iostream>

#include "Figures.h"
#include "Replay.h"
#include "drive/HeadlessGame.h"

int main(int argc, char** argv) try {
  using namespace duskmoor;

  benchmark::Initialize(&argc, argv);
  const std::vector<ScriptEvent> script = readScript(std::cin);
  measure("ticks", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      HeadlessGame game;
      game.launcher().loadGameMovie();
      game.stage().finishLoads();
      const auto hear = [&](const std::string&, Times&) { game.audio().pass(1.0 / game.stage().tickRate()); };
      for (const auto& [where, times] : replay(script, game.stage(), *game.document(), hear)) {
        state.counters["tick/" + where] = mean(times.ticks);
      }
    }
  });
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench-ticks: " << error.what() << '\n';
  return 1;
}
