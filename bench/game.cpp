// The real game in a real window, stepped by hand. The benchmarks run in order, each from where the last one ended.
// Usage: bench-script | bench-game [--frames FILE] [--scene FILE]
// With --frames, the frames of an earlier play are read from the file, if it is there, and those of this one written.
// With --scene, only the busiest scene of the play whose frames the file holds is drawn and timed.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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

using Frames = std::map<std::string, std::vector<double>>;

double median(std::vector<double> values) {
  if (values.empty()) throw std::runtime_error("no frames to take the median of");
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

// Two seconds of play.
struct Scene {
  static constexpr std::size_t length = 40;
  std::string where;
  std::size_t first = 0;  // frame
  double median = 0;      // milliseconds a frame
};

// The two seconds of play whose median frame is the slowest. A median, since a new scene's first frame loads it.
Scene busiestScene(const std::string& where, const std::vector<double>& frames) {
  Scene busiest{.where = where};
  for (std::size_t first = 0; first + Scene::length <= frames.size(); ++first) {
    const auto from = frames.begin() + static_cast<std::ptrdiff_t>(first);
    const double here = median({from, from + Scene::length});
    if (here > busiest.median) busiest = {.where = where, .first = first, .median = here};
  }
  return busiest;
}

Scene busiestScene(const Frames& frames) {
  Scene busiest;
  for (const auto& [where, times] : frames) {
    const Scene scene = busiestScene(where, times);
    if (scene.median > busiest.median) busiest = scene;
  }
  if (busiest.where.empty()) throw std::runtime_error("no earlier play to find the busiest scene in");
  return busiest;
}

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
void measureEntering(Application& application, MainClass& launcher, int level, const std::function<void()>& started) {
  measure("enter/" + std::to_string(level), 5, [&, level, started](benchmark::State& state) {
    started();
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

// Plays the script again, drawing only the frames of the scene, so that it can be timed in turn with the bare window.
void measureScene(Application& application, MainClass& launcher, const Scene& scene,
                  const std::function<void()>& started) {
  measure("scene", 1, [&, scene, started](benchmark::State& state) {
    started();
    while (state.KeepRunning()) {
      const std::vector<ScriptEvent> script = readScript(std::cin);
      std::vector<double> frames;
      replay(script, application.stage(), *launcher.loadedObject(), [&](const std::string& where, Times& here) {
        application.audio().update();
        const std::size_t frame = here.ticks.size() - 1;
        if (where == scene.where && frame >= scene.first && frame < scene.first + Scene::length) {
          frames.push_back(frameMilliseconds([&] { application.draw(); }));
        }
      });
      state.counters["frame/" + scene.where] = median(frames);
    }
  });
}

struct FrameFiles {
  std::filesystem::path frames;  // an earlier play's frames, and where this one's go
  std::filesystem::path scene;   // the frames of the play whose busiest scene is drawn again, alone
};

void measureGame(const FrameFiles& options) {
  Application application({}, GameSetup().seed);
  MainClass& launcher = startLauncher(application.stage());
  application.draw();
  application.show();
  noteFirstPicture();

  const auto start = [&] {
    launcher.loadGameMovie();
    application.stage().finishLoads();
  };
  // The other benchmarks need the game started, also when a filter leaves this one out.
  const auto started = [&] {
    if (!launcher.loadedObject()) start();
  };

  if (!options.scene.empty()) {
    measureScene(application, launcher, busiestScene(readFrames(options.scene)), started);
    benchmark::RunSpecifiedBenchmarks();
    return;
  }
  measure("start", 1, [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      start();
      application.draw();
      application.show();
    }
  });
  measure("wholeGame", 1, [&](benchmark::State& state) {
    started();
    while (state.KeepRunning()) {
      const std::vector<ScriptEvent> script = readScript(std::cin);
      auto drawn = replay(script, application.stage(), *launcher.loadedObject(), [&](const std::string&, Times& here) {
        application.audio().update();
        here.frames.push_back(frameMilliseconds([&] { application.draw(); }));
      });
      const Frames earlier = options.frames.empty() ? Frames{} : readFrames(options.frames);
      Frames frames;
      for (auto& [where, times] : drawn) {
        keepTheLesser(times.frames, earlier, where);
        state.counters["frame/" + where] = busiestScene(where, times.frames).median;
        state.counters["tick/" + where] = mean(times.ticks);
        frames[where] = times.frames;
      }
      if (!options.frames.empty()) writeFrames(options.frames, frames);
    }
  });
  for (int level = firstRoom; level <= hallwayLevel; ++level) measureEntering(application, launcher, level, started);
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  duskmoor::FrameFiles options;
  for (int at = 1; at < argc; at += 2) {
    const std::string_view option = argv[at];
    if (at + 1 == argc || (option != "--frames" && option != "--scene")) {
      throw duskmoor::UsageError("the options besides the benchmark's are --frames FILE and --scene FILE");
    }
    (option == "--frames" ? options.frames : options.scene) = argv[at + 1];
  }
  duskmoor::measureGame(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "bench-game: " << error.what() << '\n';
  return 1;
}
