/*
 * Plays the game through its text commands: a test sends one line at a time to answerCommand,
 * which acts on the fixture's game and gives back a JSON answer to check. The game lives as long
 * as the test, so the commands build on each other and their order matters. Presses go to spots
 * that the game itself has reported. Some tests also reach into the game directly, to break its
 * movie folder, start it without the launcher or lay a clip over a button.
 */
#include "drive/Driver.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/Spot.h"

namespace duskmoor {
namespace {

using nlohmann::json;

struct Drive : testing::Test {
  json ask(const std::string& line) { return json::parse(answerCommand(game, line)); }

  // Gives the spot as "x y", ready to follow down, up or at. A clip that is covered has a null
  // spot, and at() then throws, so the test fails here rather than pressing somewhere else.
  std::string spotOf(const std::string& path) {
    const json spot = ask("clip " + path).at("clip").at("spot");
    return spot.at(0).dump() + " " + spot.at(1).dump();
  }

  // The spot is looked up once, so that press and release land on the same point even if the press
  // moves or covers the clip.
  json tap(const std::string& path) {
    const std::string spot = spotOf(path);
    ask("down " + spot);
    return ask("up " + spot);
  }

  void passLauncher() {
    ask("tick 200");
    tap("start2");
  }

  HeadlessGame game;
};

TEST_F(Drive, PlaysFromTheLauncherByTheSpotsThatItReports) {
  EXPECT_EQ(ask("tick 2"), json::parse(R"({"tick": 2, "screen": "launcher", "level": 0, "paused": false,
                                           "quit": false, "started": [], "playing": {}, "links": []})"));
  passLauncher();
  // A sound is listed under started only in the answer during which it began, but stays under
  // playing with its gain for as long as it runs.
  const json welcome = ask("tick 1");
  EXPECT_EQ(welcome["screen"], "welcome");
  EXPECT_THAT(welcome["started"], testing::Contains("WelcomeSound"));

  const json later = ask("tick 200");
  EXPECT_THAT(later["started"], testing::Not(testing::Contains("WelcomeSound")));
  EXPECT_DOUBLE_EQ(later["playing"]["WelcomeSound"], 0.96);
  EXPECT_EQ(ask("at " + spotOf("BtnCredit"))["at"], "BtnCredit");
  EXPECT_EQ(tap("BtnCredit")["screen"], "credit");
  EXPECT_EQ(ask("back")["screen"], "welcome");
}

TEST_F(Drive, OpensALevelWithItsMusicFromAnywhere) {
  // Compares the printed text, not the number: a float widened to double would print as
  // 2.4000000953674316.
  EXPECT_EQ(ask("level 13")["playing"]["DoorSound"].dump(), "2.4");
  EXPECT_EQ(ask("level 7")["screen"], "level");
  EXPECT_EQ(ask("deactivate")["paused"], true);
  EXPECT_TRUE(ask("clip btnPause")["clip"]["spot"].is_null()) << "the pause screen lies over it";
  ask("activate");

  // The level is still paused here, since activate does not resume it. Opening a level again
  // clears the pause, and takes no tick.
  const json answer = ask("level 7");
  EXPECT_EQ(answer["tick"], 0);
  EXPECT_EQ(answer["level"], 7);
  EXPECT_EQ(answer["paused"], false);
  EXPECT_DOUBLE_EQ(answer["playing"].at("IngameSound1"), 0.8);
}

TEST_F(Drive, ShowsARoomsTutorialPageWhoseStartButtonOpensTheRoom) {
  const json page = ask("tutorial 11");
  EXPECT_EQ(page["screen"], "tutorial");
  EXPECT_EQ(page["level"], 11);
  ask("tick 40");
  const json start = ask("clip btnStart")["clip"]["spot"];
  ask("down " + start[0].dump() + " " + start[1].dump());
  ask("up " + start[0].dump() + " " + start[1].dump());
  EXPECT_EQ(ask("tick 1")["screen"], "level");
  EXPECT_EQ(ask("tick 1")["level"], 11);
}

TEST_F(Drive, AnswersBadCommandsWithAnErrorAndGoesOn) {
  // Levels 7 and 13 open elsewhere in these tests, so 6 and 14 lie just past the ends, and level
  // 13 has no tutorial page. The byte \xff is not valid UTF-8, yet the answer to it must still
  // parse as JSON.
  for (const char* line : {"", "dance", "tick", "tick -1", "tick 1.5", "tick 1 2", "down 1", "up a b", "back now",
                           "level 6", "level 14", "tutorial 13", "clip", "shot /no/such/folder/x.png", "\xff"}) {
    const json answer = ask(line);
    EXPECT_TRUE(answer.contains("error")) << line;
    // A count such as 1.5 or "1 2" must be refused whole, not run as far as it makes sense.
    EXPECT_EQ(answer["tick"], 0) << line;
  }
  const json answer = ask("clip no.such.clip");
  EXPECT_TRUE(answer.at("clip").is_null());
  EXPECT_FALSE(answer.contains("error"));
}

TEST_F(Drive, ReportsAnErrorOfTheGameOnce) {
  // The game's movie is loaded only when the start button is clicked, so the folder can still be
  // changed after the launcher has come up.
  game.system().movies = "/no/such/folder";
  passLauncher();
  EXPECT_EQ(ask("tick 1")["error"], "Cannot load the specified file.");
  EXPECT_FALSE(ask("tick 1").contains("error"));
}

TEST_F(Drive, RecordsTheMixInGameTime) {
  const std::string file = testing::TempDir() + "duskmoor-drive-mix";
  game.startGame();
  ask("record " + file);
  for (const char* line : {"level 7", "tick 20", "deactivate", "tick 20", "record /dev/null"}) ask(line);

  // Bytes in one second of sound. The started game runs at 20 ticks a second, so the two "tick 20"
  // commands give two seconds: one that plays and one that is paused.
  constexpr std::ptrdiff_t second = OpenAlAudio::loopbackRate * sizeof(StereoFrame);
  std::ifstream stream(file, std::ios::binary);
  const std::string mix(std::istreambuf_iterator<char>(stream), {});
  std::filesystem::remove(file);
  ASSERT_EQ(mix.size(), 2 * second);
  // The last byte that is not zero marks where the sound ends. A mix that is silent throughout
  // gives npos, which is far out of range and fails too.
  EXPECT_NEAR(mix.find_last_not_of('\0'), second, second * 0.1) << "the pause mutes it half way";
}

TEST_F(Drive, TheTreeNestsNamedClips) {
  const auto named = [](const json& nodes, const char* name) {
    const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const json& each) { return each["name"] == name; });
    return node != nodes.end() ? *node : json();
  };
  const json preloader = named(ask("tree").at("tree"), "bar");
  EXPECT_FALSE(named(preloader.at("children"), "bar1").is_null());
}

TEST_F(Drive, TheSpotOfAHalfCoveredClipLiesBesideTheCover) {
  ask("tick 200");
  const Clip& button = *game.find("start2");
  const Point centre = button.bounds()->centre();
  // The cover reaches from the left edge to 10 points past the button's centre. With a centre at x
  // 400 it would end at 410, and the spot would have to lie between 407 and 413 at about the same
  // height.
  const auto cover = game.launcher().snapshot({0, 0, centre.x + 10, 480});
  cover->setName("cover");
  game.launcher().addChild(cover);

  const Point spot = findSpot(button).value();
  EXPECT_EQ(game.stage().clipAt(spot), &button);
  EXPECT_NEAR(spot.x, centre.x + 10, 3);
  EXPECT_NEAR(spot.y, centre.y, 3);
}

}  // namespace
}  // namespace duskmoor
