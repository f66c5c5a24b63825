// The real game in a real window, stepped by hand. The benchmarks run in order, each from where the last one ended.

#include <iostream>

#include "Figures.h"
#include "drive/HeadlessGame.h"
#include "platform/Application.h"

namespace duskmoor {
namespace {

constexpr int framesATick = 3;

void measureLevel(Application& application, MainClass& launcher, int level) {
  const std::string number = std::to_string(level);
  measure("enter/" + number, 5, [&, level](benchmark::State& state) {
    while (state.KeepRunning()) {
      state.PauseTiming();
      launcher.loadedObject()->createWelcome();  // frees the level's textures
      application.draw();
      state.ResumeTiming();
      jumpToLevel(*launcher.loadedObject(), level);
      application.draw();
    }
  });
  measure("frame/" + number, 600, [&](benchmark::State& state) {
    for (int frame = 0; state.KeepRunning(); ++frame) {
      if (frame % framesATick == 0) application.stage().tick();
      application.draw();
    }
  });
  // Few enough that no room's clock runs out.
  measure("tick/" + number, 1000, [&](benchmark::State& state) {
    while (state.KeepRunning()) application.stage().tick();
  });
}

void measureGame() {
  Application application({}, 1);
  MainClass& launcher = startLauncher(application.stage());
  application.draw();
  noteFirstPicture();

  measure("start", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      launcher.loadGameMovie();
      application.stage().tick();
      application.draw();
    }
  });
  for (int level = firstRoom; level <= hallwayLevel; ++level) measureLevel(application, launcher, level);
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
