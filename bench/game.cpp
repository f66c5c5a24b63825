// The real game in a real window, stepped by hand. The benchmarks run in order, each from where the last one ended.
// Usage: bench-script | bench-game [--frames FILE]
// With --frames, the frames of an earlier play are read from the file, if it is there, and those of this one written.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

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

using Frames = std::map<std::string, std::vector<double>>;

// One line for each level or screen: its name, a tab, and its frames' milliseconds.
Frames readFrames(const std::filesystem::path& file) {
  Frames frames;
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    const auto tab = line.find('\t');
    std::istringstream values(line.substr(tab + 1));
    auto& times = frames[line.substr(0, tab)];
    for (double value = 0; values >> value;) times.push_back(value);
  }
  return frames;
}

void writeFrames(const std::filesystem::path& file, const Frames& frames) {
  std::ofstream output(file);
  for (const auto& [where, times] : frames) {
    output << where << '\t';
    for (const double time : times) output << time << ' ';
    output << '\n';
  }
  if (!output) throw std::runtime_error("cannot write " + file.string());
}

// Whatever else the machine does slows a frame down at one time, and seldom the same frame when the same script is
// played again. So with an earlier play's frames at hand, each frame counts at the lesser of its two times.
void keepTheLesser(std::vector<double>& times, const Frames& earlier, const std::string& where) {
  const auto found = earlier.find(where);
  if (found == earlier.end()) return;
  if (found->second.size() != times.size()) throw std::runtime_error("the earlier play drew other frames");
  std::ranges::transform(times, found->second, times.begin(),
                         [](double now, double then) { return std::min(now, then); });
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

void measureGame(const std::filesystem::path& framesFile) {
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
      auto drawn = replay(script, application.stage(), *launcher.loadedObject(), [&](Times& here) {
        application.audio().update();
        here.frames.push_back(frameMilliseconds([&] { application.draw(); }));
      });
      const Frames earlier = framesFile.empty() ? Frames{} : readFrames(framesFile);
      Frames frames;
      for (auto& [where, times] : drawn) {
        keepTheLesser(times.frames, earlier, where);
        state.counters["frame/" + where] = busiestScene(times.frames);
        state.counters["tick/" + where] = mean(times.ticks);
        frames[where] = times.frames;
      }
      if (!framesFile.empty()) writeFrames(framesFile, frames);
    }
  });
  for (int level = firstRoom; level <= hallwayLevel; ++level) measureEntering(application, launcher, level);
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  const std::vector<std::string_view> options(argv + 1, argv + argc);
  if (!options.empty() && (options.size() != 2 || options[0] != "--frames")) {
    throw duskmoor::UsageError("the only option besides the benchmark's is --frames FILE");
  }
  duskmoor::measureGame(options.empty() ? std::filesystem::path{} : std::filesystem::path(options[1]));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench-game: " << error.what() << '\n';
  return 1;
}
