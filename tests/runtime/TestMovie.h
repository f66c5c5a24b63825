#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "pack/Packer.h"
#include "runtime/NullDevice.h"
#include "runtime/Stage.h"

namespace duskmoor {

// Packs a test's own few clips, with `square` (20 points, around the origin) and `ring` (radius 20) to draw with.
class TestMovie : public testing::Test {
 protected:
  TestMovie() {
    std::string name = testing::TempDir() + "duskmoor-XXXXXX";
    folder = mkdtemp(name.data());
    std::filesystem::create_directories(folder / "assets/test");
    write("movies.yaml", "Test: {rate: 20, folders: [test]}");
    write("test/shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
      <g id="square"><rect x="-10" y="-10" width="20" height="20"/></g>
      <g id="ring"><circle r="20" fill="none" stroke="red" stroke-width="8" opacity=".9"/></g></svg>)");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void write(const std::string& file, const std::string& text) const {
    std::ofstream(folder / "assets" / file) << text;
  }

  std::filesystem::path pack(const std::string& clips) const {
    write("test/clips.yaml", clips);
    pack::packMovies(folder / "assets", folder, folder / "cache");
    return folder / "Test.movie";
  }

  // Puts the clip `Root` on the stage.
  Clip& play(const std::string& clips) {
    stage.setRoot(stage.use(std::make_shared<const Movie>(pack(clips))).make("Root"));
    stage.setTickRate(20);
    return *stage.root();
  }

  void tick(int count = 1) {
    while (count-- > 0) stage.tick();
  }

  // A script or handler that writes to the log.
  auto logs(const std::string& entry) {
    return [this, entry](auto&&...) { log.push_back(entry); };
  }

  std::filesystem::path folder;
  std::vector<std::string> log;
  NullDevice device;
  Stage stage{device, device, 1};
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y;
  return std::abs(arg.x - x) < 0.1 && std::abs(arg.y - y) < 0.1;
}

}  // namespace duskmoor
