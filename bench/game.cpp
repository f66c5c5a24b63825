// The real game in a real window, stepped by hand. The benchmarks run in order, each from where the last one ended.
// Usage: bench-script | bench-game

#include <algorithm>
#include <iostream>

#include "Figures.h"
#include "Replay.h"
#include "drive/HeadlessGame.h"
#include "platform/Application.h"

namespace duskmoor {
namespace {

// The two seconds of play whose median frame is the slowest. A median, since a new scene's first frame loads it.
double busiestScene(const std::vector<double>& frames) {
  constexpr std::ptrdiff_t length = 40;
  double busiest = 0;
  for (auto first = frames.begin(); frames.end() - first >= length; ++first) {
    std::vector<double> scene(first, first + length);
    std::ranges::nth_element(scene, scene.begin() + length / 2);
    busiest = std::max(busiest, scene[length / 2]);
  }
  return busiest;
}

// From the welcome screen, so that none of the level's textures is loaded yet.
void measureEntering(Application& application, MainClass& launcher, int level) {
  measure("enter/" + std::to_string(level), 5, [&, level](benchmark::State& state) {
    while (state.KeepRunning()) {
      state.PauseTiming();
      launcher.loadedObject()->createWelcome();
      application.draw();
      application.show();
      state.ResumeTiming();
      jumpToLevel(*launcher.loadedObject(), level);
      application.draw();
      application.show();
    }
  });
}

void measureGame() {
  Application application({}, GameSetup().seed);
  MainClass& launcher = startLauncher(application.stage());
  application.draw();
  application.show();
  noteFirstPicture();

  measure("start", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      launcher.loadGameMovie();
      application.stage().finishLoads();
      application.draw();
      application.show();
    }
  });
  measure("wholeGame", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      const std::vector<ScriptEvent> script = readScript(std::cin);
      const auto drawn = replay(script, application.stage(), *launcher.loadedObject(), [&](Times& here) {
        application.audio().update();
        here.frames.push_back(frameMilliseconds([&] { application.draw(); }));
      });
      for (const auto& [where, times] : drawn) {
        state.counters["frame/" + where] = busiestScene(times.frames);
        state.counters["tick/" + where] = mean(times.ticks);
      }
    }
  });
  for (int level = firstRoom; level <= hallwayLevel; ++level) measureEntering(application, launcher, level);
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  duskmoor::measureGame();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench-game: " << error.what() << '\n';
  return 1;
}
