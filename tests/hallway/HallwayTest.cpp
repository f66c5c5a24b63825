/*
 * Drives the hallway through its opening scene, its later visits and its pauses, and checks that
 * only the ordered door and the right press move it on. The tests either open the level afresh,
 * which starts the scene with the teacher, or set the shared state first through visitFor, so that
 * Pimsy asks for a chosen door at once. Times are counted in ticks and compared exactly. Taps that
 * should succeed often go to the point of the hint hand, which tests the hint along with the door.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "levels/hallway/Doors.h"
#include "support/walkthroughs/Hallway.h"

namespace duskmoor {
namespace {

// Returns how many ticks went by, so callers can add up the times of a scene.
int waitForFrame(Player& player, std::string_view path, int frame) {
  return player.waitUntil(path, [&] { return player.clip(path).currentFrame() == frame; });
}

// A later visit, on which Pimsy is about to ask for this door.
void visitFor(Player& player, const std::string& door) {
  player.startGame();
  player.state().openDoor = true;
  // With a single door left in the list the draw has only one outcome. The state must be set
  // before the level opens.
  player.state().doorArr = {door};
  player.openLevel(hallwayLevel);
}

// Leaves Pimsy in the child's hand with her door open. The second wait matters, since she cannot
// be lifted until the bubble that follows the door has opened.
void pickPimsyFor(Player& player, const std::string& door) {
  visitFor(player, door);
  player.tap(orderedDoor(player));
  player.waitForLabel("bubble", "canAct");
  player.tap("pimsy");
}

Point fingertip(const Player& player) {
  return player.clip("hand1").children().at(0)->position();
}

TEST(Hallway, LeadsFromTheLauncherToTheTutorialOfTheOrderedDoor) {
  Player player;
  player.waitForSpot("start2");
  player.tap("start2");
  player.waitForScreen("welcome");
  player.waitForSpot("BtnPlay");
  player.tap("BtnPlay");

  const int level = playHallway(player);

  ASSERT_EQ(player.state().doorArr1.size(), 1U);
  // Doors count from 1 and levels from firstRoom, so level 9 belongs to door3.
  EXPECT_EQ(player.state().doorArr1.front(), "door" + std::to_string(level - firstRoom + 1));
  EXPECT_TRUE(player.loops().empty());
}

TEST(Hallway, OpeningSceneKeepsItsTimesUntilTheDoorIsAnswered) {
  Player player;
  player.openLevel(hallwayLevel);

  int tick = player.waitForLabel("pimsy", "watch");
  EXPECT_EQ(tick, 25);
  EXPECT_TRUE(player.heard(SOUND_WATCH));
  // Each wait starts where the last one ended, so the sum is the time since the level opened: 25
  // ticks to the watch, then 70 more make 95.
  EXPECT_EQ(tick += player.waitForLabel("pimsy", "noOneAnim"), 95);
  EXPECT_EQ(tick += waitForFrame(player, "knockMc", 2), 115);
  EXPECT_EQ(tick += player.waitForLabel("pimsy", "fr_view1"), 135);
  EXPECT_EQ(tick += player.waitForLabel("pimsy", "normal"), 185);
  EXPECT_EQ(tick += waitForFrame(player, "bubble", 2), 214);

  // The bubble has reached its second frame but takes no answer yet. The same tap works one tick
  // later.
  player.tap("door5");
  EXPECT_EQ(player.clip("door5").currentFrame(), Door::closed) << "the bubble is still opening";
  player.tick();
  EXPECT_TRUE(player.clip("door5").hitTestPoint(fingertip(player)));
  EXPECT_GE(player.timesStarted(SOUND_KNOCK), 2);

  player.tap("door5");
  EXPECT_FALSE(player.isPlaying(SOUND_KNOCK));
  player.forgetSounds();
  EXPECT_EQ(player.waitForLabel("mam1", "comeAnim"), 40);
  EXPECT_TRUE(player.heard(SOUND_APPEARS));
  EXPECT_FALSE(player.heard(SOUND_KNOCK));
  EXPECT_FALSE(player.shows("bubble"));
}

TEST(Hallway, TeacherGoesOnlyAfterTheTalkAndOnlyThroughHerDoor) {
  Player player;
  player.openLevel(hallwayLevel);
  player.waitForLabel("bubble", "canAct");
  player.tap("door5");

  player.waitForLabel("mam2", "talkAnim1");
  EXPECT_TRUE(player.heard(SOUND_PIMSYTALK));
  // Her line has been heard and is over by the time this label comes.
  EXPECT_FALSE(player.isPlaying(SOUND_PIMSYTALK));
  player.tap("mam2");
  EXPECT_EQ(player.label("mam2"), "talkAnim1");

  player.waitForLabel("mam2", "normal");
  EXPECT_TRUE(player.heard(SOUND_PIMSYOK));
  player.tap(fingertip(player));
  // The wrong door does not take her: she stays in the hand, drawn as Dmam, and the scene is not
  // yet done.
  player.dropOn("door4");
  EXPECT_EQ(player.label("mam2"), "blank");
  EXPECT_TRUE(player.shows("Dmam"));
  EXPECT_FALSE(player.state().openDoor);

  // The open leaf, which shows her door's sign, takes her as the doorway does.
  const Rect door = player.clip("door5").bounds().value_or(Rect{});
  // Three units inside the left edge lies on the leaf and not in the doorway.
  player.tap(Point{door.left + 3, door.centre().y});
  for (const char* parked : {"Dmam", "hitDoor1"}) EXPECT_EQ(player.clip(parked).x(), -500);
  EXPECT_TRUE(player.state().openDoor);
  waitForFrame(player, "door5", Door::closed);
  EXPECT_TRUE(player.heard(SOUND_DOORCLOSE));
  // The tick on which the door closed was the first of the thirty.
  EXPECT_EQ(waitForFrame(player, "bubble", 2), 29);
}

TEST(Hallway, SeriesDrawsEachDoorOnceAndDoorFiveLast) {
  std::set<std::vector<int>> orders;
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    // One player makes all six visits, because the doors already used are kept in its state.
    Player player({.seed = seed});
    std::vector<int> levels;
    for (int visit = 0; visit < 6; ++visit) {
      player.openLevel(hallwayLevel);
      levels.push_back(playHallway(player));
      EXPECT_EQ(player.heard(SOUND_KNOCK), visit == 0);
      // Without this the first visit's knock would still count as heard on the next.
      player.forgetSounds();
    }
    EXPECT_TRUE(std::ranges::is_permutation(levels, std::vector{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(levels.back(), 11);
    orders.insert(levels);
  }
  // Three seeds that all gave one order would mean that the draw ignores the seed.
  EXPECT_GT(orders.size(), 1U);
}

TEST(Hallway, HintHandPointsIntoEachDoorAndThatDoorLeadsToItsRoom) {
  const std::map<std::string, int> rooms{{"door1", 7},  {"door2", 8},  {"door3", 9},
                                         {"door4", 10}, {"door5", 11}, {"door6", 12}};
  Player player;
  for (const auto& [door, level] : rooms) {
    SCOPED_TRACE(door);
    pickPimsyFor(player, door);
    // The room is chosen as soon as she is lifted, before she reaches the door.
    EXPECT_EQ(player.state().currentLevel, level);
    EXPECT_EQ(player.label("bubble.wayIn"), door) << "the door that her bubble showed";
    player.tap(fingertip(player));
    // The last character of the door's name picks the figure, so door3 shows pimsy3.
    EXPECT_TRUE(player.shows(std::string("pimsy") + door.back()));
    waitForFrame(player, door, Door::closingBehindPimsy);
    // The tick on which she went in was the first of the twenty.
    EXPECT_EQ(player.waitForScreen("tutorial"), 19);
  }
}

TEST(Hallway, PressesThatAnswerNoOrderDoNothing) {
  Player player;
  visitFor(player, "door3");
  // This is the right door, but the bubble has not opened yet.
  player.tap("door3");
  player.waitForLabel("bubble", "canAct");
  for (const char* wrong : {"door5", "door2", "pimsy"}) player.tap(wrong);
  EXPECT_EQ(player.label("bubble"), "canAct");
  EXPECT_FALSE(player.heard(SOUND_DOOR1));

  player.tap("door3");
  // Now the door is open, but the next bubble is not, so she stays where she is.
  player.tap("pimsy");
  EXPECT_EQ(player.label("pimsy"), "normal");
  player.waitForLabel("bubble", "canAct");
  EXPECT_EQ(player.label("bubble.hint"), "pickMe");

  player.carry("pimsy", "door4");
  EXPECT_TRUE(player.shows("Dpimsy"));
  EXPECT_EQ(player.clip("door4").currentFrame(), Door::closed);
}

TEST(Hallway, WaitingPimsyGrowsUpsetUntilSheIsServed) {
  Player player;
  visitFor(player, "door1");
  player.waitForLabel("bubble", "canAct");
  // Every 120 ticks without an answer bring the next mood, and after the first sobbing she swings
  // between tense and sobbing.
  for (const char* mood : {"watch", "tense", "sobbing", "tense", "sobbing"}) {
    EXPECT_EQ(player.waitForLabel("pimsy", mood), 120) << mood;
  }
  EXPECT_TRUE(player.isPlaying(SOUND_SOB));

  player.tap("door1");
  player.tick();
  EXPECT_EQ(player.label("pimsy"), "normal");
  EXPECT_FALSE(player.isPlaying(SOUND_SOB));
}

TEST(Hallway, PauseHoldsTheOpeningSceneStill) {
  Player player;
  player.openLevel(hallwayLevel);
  player.tick(10);
  player.tap("btnPause");
  player.tick(100);
  player.tap("btnPlay");
  // The hundred paused ticks do not count: 10 before the pause and 15 after it make the usual 25.
  EXPECT_EQ(player.waitForLabel("pimsy", "watch"), 15);
}

TEST(Hallway, CarryGoesOnAfterAPause) {
  Player player;
  pickPimsyFor(player, "door4");
  player.tap("btnPause");
  ASSERT_TRUE(player.state().Paused);
  // The button lies over door 4, and its press must not drop her there.
  player.tap("btnPlay");
  player.tick();
  EXPECT_TRUE(player.shows("Dpimsy"));
  EXPECT_FALSE(player.shows("bigHand"));

  // No second press on Pimsy is needed, since the pause left her in the hand. The drop then brings
  // out bigHand, which was hidden while she was carried.
  player.dropOn("door4");
  EXPECT_TRUE(player.shows("bigHand"));
  player.waitForScreen("tutorial");
}

}  // namespace
}  // namespace duskmoor
