/*
 * Takes the launcher from its first tick to the welcome screen, and through the ways in which
 * loading the game can fail. The start button start2 appears only after a wait, so the tests tick
 * until it has a spot, tap it and tick again for the game to come up. Load errors gather in the
 * player's system, where clickStart collects them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/Player.h"

namespace duskmoor {
namespace {

namespace fs = std::filesystem;

TEST(Launcher, StartsOneGameHoweverOftenTheArmedButtonIsClicked) {
  Player player;
  EXPECT_EQ(player.stage().tickRate(), 60);
  player.deactivate();
  player.tick(130);
  EXPECT_FALSE(player.clip("start2").bounds());
  player.tap("start1");
  player.waitForSpot("start2", 10);
  EXPECT_EQ(player.screen(), "launcher");

  // Both taps come before the next tick, so the second finds the first still unanswered. One
  // BtnPlay and one start of the fire sound show that only one game came of them.
  player.tap("start2");
  player.tap("start2");
  player.tick(3);

  EXPECT_EQ(player.screen(), "welcome");
  EXPECT_EQ(player.game().launcher().findAll("BtnPlay").size(), 1U);
  EXPECT_EQ(player.timesStarted(SOUND_FIRE), 1);
  EXPECT_EQ(player.stage().tickRate(), 20);
  EXPECT_EQ(player.find("start2"), nullptr);
  EXPECT_FALSE(player.state().isOutGoingLinks);
}

TEST(Launcher, GivesSquarerScreensTheBand) {
  // The two middle sizes mark the limit: a height of 0.651 of the width gets the band, 0.65 does
  // not.
  const std::vector<std::pair<ScreenSize, double>> heights{
      {{1024, 768}, 600}, {{1000, 651}, 600}, {{1000, 650}, 480}, {{1920, 1080}, 480}};
  for (const auto& [size, height] : heights) {
    Player player({.size = size});
    player.startGame();
    EXPECT_EQ(player.stage().area(), (Rect{0, 0, 800, height})) << size.height;
    EXPECT_EQ(player.shows("cellarBand"), height == 600) << size.height;
  }
}

TEST(Launcher, KeepsAPhoneAwakeAndInLandscape) {
  using enum Orientation;
  Player phone({.cpu = "ARM"});
  phone.activate();
  EXPECT_TRUE(phone.system().awake);
  // Turning between a landscape and an upright orientation is refused on a phone, while a half
  // turn is allowed.
  EXPECT_FALSE(phone.stage().requestOrientation(rotatedLeft, standard));
  EXPECT_FALSE(phone.stage().requestOrientation(rotatedRight, upsideDown));
  EXPECT_TRUE(phone.stage().requestOrientation(rotatedLeft, rotatedRight));
  EXPECT_TRUE(phone.stage().requestOrientation(standard, upsideDown));

  EXPECT_TRUE(Player().stage().requestOrientation(rotatedLeft, standard));
}

class LauncherWithoutGame : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder);
    fs::copy_file(findMovieFolder() / "Launcher.movie", folder / "Launcher.movie");
  }
  void TearDown() override { fs::remove_all(folder); }

  // The errors that a click on the start button brings.
  static std::vector<std::string> clickStart(Player& player) {
    player.waitForSpot("start2");
    player.tap("start2");
    player.game().tick();
    // Empties the list, so that each click answers only for its own errors.
    return std::exchange(player.system().errors, {});
  }

  // The process id keeps test processes that run side by side out of each other's folder. It must
  // be declared before gameMovie, which is built from it.
  fs::path folder = fs::temp_directory_path() / ("duskmoor-launcher-" + std::to_string(getpid()));
  fs::path gameMovie = folder / "Duskmoor.movie";
};

TEST_F(LauncherWithoutGame, SaysWhatIsWrongAndTriesAgainOnTheNextClick) {
  using Errors = std::vector<std::string>;
  Player player({.movies = folder});
  EXPECT_FALSE(player.shows("loadError"));
  EXPECT_EQ(clickStart(player), Errors{"Cannot load the specified file."});
  EXPECT_TRUE(player.shows("loadError"));

  std::ofstream(gameMovie) << "not a movie";
  EXPECT_EQ(clickStart(player), Errors{"Cannot load the specified file."});

  fs::remove(gameMovie);
  // A movie that loads well but does not hold the game.
  fs::create_symlink(folder / "Launcher.movie", gameMovie);
  EXPECT_EQ(clickStart(player), Errors{"Duskmoor definition not found in Duskmoor.movie"});
  EXPECT_EQ(player.screen(), "launcher");

  fs::remove(gameMovie);
  // The path must be absolute, because a relative link target is resolved from the folder of the
  // link, not from the working directory.
  fs::create_symlink(fs::absolute(findMovieFolder() / "Duskmoor.movie"), gameMovie);
  EXPECT_EQ(clickStart(player), Errors{});
  EXPECT_EQ(player.screen(), "welcome");
  EXPECT_FALSE(player.shows("loadError"));
}

}  // namespace
}  // namespace duskmoor
