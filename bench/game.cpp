// The real game in a real window, stepped by hand. The benchmarks run in order, each from where the last one ended.
// Usage: bench-script | bench-game

#include <algorithm>
#include <iostream>
#include <numeric>
#include <span>

#include "Figures.h"
#include "drive/HeadlessGame.h"
#include "platform/Application.h"

namespace duskmoor {
namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double millisecondsOf(Work work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The milliseconds of every tick and of the frame after it, while one level or screen showed.
struct Times {
  std::vector<double> ticks;
  std::vector<double> frames;
};

double mean(std::span<const double> values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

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

// Replays what bench-script printed.
std::map<std::string, Times> replay(std::istream& script, Application& application, const Duskmoor& game) {
  Stage& stage = application.stage();
  std::map<std::string, Times> times;
  std::uint64_t tick = 0;
  std::string what;
  for (Point at; script >> tick >> what >> at.x >> at.y;) {
    while (stage.ticks() < tick) {
      Times& here = times[game.level() != nullptr ? "level " + std::to_string(game.state().currentLevel) : "screens"];
      here.ticks.push_back(millisecondsOf([&] { stage.tick(); }));
      application.audio().update();
      here.frames.push_back(millisecondsOf([&] { application.draw(); }));
    }
    if (what == "down") stage.pointerDown(at);
    if (what == "move") stage.pointerMove(at);
    if (what == "up") stage.pointerUp(at);
  }
  if (game.screenKind() != ScreenKind::win) throw std::runtime_error("the script did not win the game");
  return times;
}

// From the welcome screen, so that none of the level's textures is loaded yet.
void measureEntering(Application& application, MainClass& launcher, int level) {
  measure("enter/" + std::to_string(level), 5, [&, level](benchmark::State& state) {
    while (state.KeepRunning()) {
      state.PauseTiming();
      launcher.loadedObject()->createWelcome();
      application.draw();
      state.ResumeTiming();
      jumpToLevel(*launcher.loadedObject(), level);
      application.draw();
    }
  });
}

void measureGame() {
  Application application({}, GameSetup().seed);
  MainClass& launcher = startLauncher(application.stage());
  application.draw();
  noteFirstPicture();

  measure("start", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      launcher.loadGameMovie();
      application.stage().finishLoads();
      application.draw();
    }
  });
  measure("wholeGame", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      for (const auto& [where, times] : replay(std::cin, application, *launcher.loadedObject())) {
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
