/*
 * Plays the game from end to end and checks what shows only over a whole run: the scores, both end
 * screens, the loudness of the mix and the growth of the heap. The winning, listening and memory
 * runs go through playWholeGame, while the losing run steps through the hallway and rooms itself
 * so that it can stop halfway. The sound passes through a temporary file, which measure reads back
 * once the player is gone.
 */
#include <ebur128.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iostream>

#include "Rounds.h"
#include "support/walkthroughs/WholeGame.h"

namespace duskmoor {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

int totalOf(const SharedState& state) {
  int total = 0;
  for (const ScoreRecord& record : state.scoreArr) total += record.total;
  return total;
}

TEST(WholeGame, IsWonFromTheLauncherThroughAllSixRooms) {
  Player player({.seed = 5});
  pressStart(player);
  const std::vector<int> levels = playWholeGame(player);

  EXPECT_THAT(levels, UnorderedElementsAre(7, 8, 9, 10, 11, 12));
  // The order of the rooms is drawn, so only the last one can be named.
  EXPECT_EQ(levels.back(), 11);
  ASSERT_EQ(player.screen(), "win");
  std::vector<int> scores;
  for (int level = firstRoom; level <= lastRoom; ++level) scores.push_back(player.state().scoreArr.at(level).score);
  EXPECT_THAT(scores, ElementsAre(2800, 3800, AnyOf(2800, 3100), 2400, 1500, 4000));
  EXPECT_EQ(player.clip("finalScore").text(), std::to_string(totalOf(player.state())));
  EXPECT_EQ(player.clip("mySmiley").currentFrame(), 1);

  player.tick(100);
  EXPECT_THAT(player.playing(), ElementsAre(Key("WinSound")));
}

TEST(WholeGame, IsLostWhenTheSecondRoomsClockRunsOut) {
  Player player({.seed = 8});
  pressStart(player);
  player.tap("BtnPlay");
  const int first = playHallway(player);
  player.tap("btnStart");
  RoomPlayer(player, walkthroughOf(first)).finish();
  const int second = playHallway(player);
  player.tap("btnStart");
  // One move and no more, so that the room has earned something when its clock runs out.
  RoomPlayer(player, walkthroughOf(second)).playMove();

  player.waitForScreen("lose", 20000);
  // The lost room still counts: its single move adds 100 to the first room's total.
  EXPECT_EQ(player.clip("finalScore").text(), std::to_string(player.state().scoreArr.at(first).total + 100));
  EXPECT_THAT(player.playing(), ElementsAre(Key("LoseSound")));
  player.tap("BtnPlayAgain");
  EXPECT_EQ(player.screen(), "welcome");
  EXPECT_EQ(totalOf(player.state()), 0);
}

struct Loudness {
  double lufs = 0;
  double truePeak = 0;  // dB
};

Loudness measure(const std::filesystem::path& mix) {
  // The library's destroy call wants the address of the pointer, so it cannot serve as the deleter
  // itself.
  const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
  const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
      ebur128_init(2, OpenAlAudio::loopbackRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK), destroy);
  std::ifstream file(mix, std::ios::binary);
  std::vector<float> second(2 * static_cast<std::size_t>(OpenAlAudio::loopbackRate));
  // The buffer holds one second of interleaved stereo, so half its size is the number of frames. A
  // last block shorter than a second fails the read and is not measured.
  while (file.read(reinterpret_cast<char*>(second.data()), std::ssize(second) * std::streamsize{sizeof(float)})) {
    ebur128_add_frames_float(meter.get(), second.data(), second.size() / 2);
  }
  Loudness loudness;
  double left = 0;
  double right = 0;
  ebur128_loudness_global(meter.get(), &loudness.lufs);
  ebur128_true_peak(meter.get(), 0, &left);
  ebur128_true_peak(meter.get(), 1, &right);
  // The meter gives a linear peak: 1.0 becomes 0 dB and 0.5 about -6 dB.
  loudness.truePeak = 20 * std::log10(std::max(left, right));
  return loudness;
}

TEST(WholeGame, SoundsNeitherTooLoudNorTooSoft) {
  const std::filesystem::path mix = testing::TempDir() + "duskmoor-mix-" + std::to_string(getpid());
  {
    Player player({.seed = 2});
    player.startGame();
    player.game().audio().writeMixTo(mix);
    player.tick(200);
    playWholeGame(player);
    player.tick(200);
    EXPECT_THAT(player.loops(), IsEmpty());
  }
  const Loudness loudness = measure(mix);
  std::filesystem::remove(mix);
  std::cout << loudness.lufs << " LUFS, true peak " << loudness.truePeak << " dB\n";
  EXPECT_NEAR(loudness.lufs, -18, 2);
  EXPECT_LT(loudness.truePeak, -1);
}

TEST(WholeGame, MemoryIsFlatFromGameToGame) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
  Player player;
  player.startGame();
  const auto heapAfterAGame = [&] {
    playWholeGame(player);
    player.tap("BtnPlayAgain");
    player.forgetSounds();
    player.tick();
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
  };
  const std::size_t first = heapAfterAGame();
  std::size_t last = 0;
  // Growth adds up over the rounds: with two of them, 50,000 bytes kept per game already reach the
  // slack.
  for (int game = 0; game < rounds(); ++game) last = heapAfterAGame();
  std::cout << "heap after one game " << first << ", after " << rounds() << " more " << last << '\n';
  // One room that was never freed would weigh several times as much.
  constexpr std::size_t slack = 100'000;
  EXPECT_LT(last, first + slack);
}

}  // namespace
}  // namespace duskmoor
