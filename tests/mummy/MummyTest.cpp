/*
 * Plays the mummy room by its walkthrough and checks the party story: the cookies, the box that
 * opens, the camera and the dance. RoomPlayer makes the ordinary moves up to a named order, and
 * the tests then press, drop or wait for themselves. The long scenes are checked as lists of cues,
 * each a condition with the exact tick on which it must come true. Tests that need several seeds
 * or a clumsy child build their own player, and the others share the fixture's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/walkthroughs/Mummy.h"

namespace duskmoor {
namespace {

// Something that comes true on one tick of a timed run, and not before.
struct Cue {
  // Counted from the start of the list, not from the cue before.
  int tick;
  std::string_view what;
  std::function<bool()> happened;
};

class MummyRoom : public testing::Test {
 protected:
  void expectCues(const std::vector<Cue>& cues) {
    int now = 0;
    for (const Cue& cue : cues) {
      // A condition that already holds costs no ticks, so two cues may share a tick. It also
      // catches an early cue: if "ajar" came at 45, the sum would be 45 and not 50. The list must
      // run in order of time.
      now += player.waitUntil(cue.what, cue.happened);
      EXPECT_EQ(now, cue.tick) << cue.what;
    }
  }
  // The closures keep views of the names and not copies, so the text must outlive them, as
  // literals do.
  std::function<bool()> shows(std::string_view clip, std::string_view label) {
    return [this, clip, label] { return player.label(clip) == label; };
  }
  std::function<bool()> onFrame(std::string_view clip, int frame) {
    return [this, clip, frame] { return player.frame(clip) == frame; };
  }
  std::function<bool()> hears(SoundId sound) {
    return [this, sound] { return player.heard(sound); };
  }
  // Silence also holds before a sound has begun. A cue for its end still proves that it was
  // playing, because otherwise the wait would end at once, on the tick of the cue before.
  std::function<bool()> quiet(SoundId sound) {
    return [this, sound] { return !player.isPlaying(sound); };
  }

  Player player;
  // Declared after the player, which it drives and which must therefore be built first.
  RoomPlayer room{player, mummyWalkthrough()};
};

TEST(MummyRoomPlay, FifteenSuccessesWinTheGameWhoeverGetsTheFirstCookie) {
  std::set<std::string_view> firstEaters;
  // The teacher eats last, which leaves four who can be first. The seeds run on until each of them
  // has been.
  for (std::uint64_t seed = 1; seed <= 30 && firstEaters.size() < 4; ++seed) {
    Player player({.seed = seed});
    RoomPlayer room(player, mummyWalkthrough());
    room.playUntil(M, "giveCookies");
    std::vector<std::string_view> eaters;
    for (int cookie = 0; cookie < 5; ++cookie) {
      // Copied before the press, so that the later comparison is with what the bubble showed while
      // the cookie was still on the plate.
      const std::string pictured(player.label("bubbleM.eater"));
      EXPECT_EQ(player.frame("bubbleM.cookiesLeft"), cookie + 1);
      room.press("hitCookies");
      eaters.push_back(cookieEater(player));
      EXPECT_EQ(pictured, eaters.back());
      EXPECT_EQ(player.label("bubbleM.helping"), "taken");
      room.dropOn(eaters.back());
      EXPECT_EQ(player.label(eaters.back()), "eatAnim");
    }
    EXPECT_THAT(eaters, testing::UnorderedElementsAre("liam3", "jas3", "pimsy3", "akito1", "mam3"));
    EXPECT_EQ(eaters.back(), "mam3");
    firstEaters.insert(eaters.front());

    room.finish();
    EXPECT_EQ(player.state().scoreArr[11].score, 1500);
    EXPECT_EQ(player.screen(), "win");
    EXPECT_TRUE(player.isPlaying(MUSIC_YOUWIN));
    EXPECT_FALSE(player.isPlaying(MUSIC_INGAME8));
  }
  EXPECT_EQ(firstEaters.size(), 4U);
}

TEST(MummyRoomPlay, AClumsyChildGetsThroughToo) {
  Player player;
  RoomPlayer room(player, mummyWalkthrough(), Manner::clumsy);
  room.playToLevelUp();
  EXPECT_EQ(room.score(), 1500);
  EXPECT_EQ(player.frame("gameBar"), 100);
  EXPECT_TRUE(player.isPlaying(MUSIC_INGAME8)) << "the dance tune comes back after a pause";
  EXPECT_FALSE(player.isPlaying(MUSIC_INGAME5));
}

TEST_F(MummyRoom, EveryVoiceAndSoundOfTheStoryIsHeard) {
  room.playToLevelUp();
  player.expectTimesStarted(1, {SOUND_HELLO, SOUND_HELLO1, SOUND_THANKS, SOUND_TENSED, SOUND_ENTER, SOUND_LIAMSCARED,
                                SOUND_JAKESCARED, SOUND_PIMSYSCARE, SOUND_MUMMY1, SOUND_MUMMY, SOUND_DOORCLOSE1,
                                SOUND_HALLOWEEN, SOUND_TITLE, SOUND_SPARKLE, SOUND_LEVELUP});
  EXPECT_EQ(player.timesStarted(SOUND_CAMERA), 5);
  EXPECT_EQ(player.timesStarted(SOUND_APPEARS), 2);
  EXPECT_EQ(player.timesStarted(SOUND_EAT), 2);
  EXPECT_EQ(player.timesStarted(SOUND_TLAUGH), 4);
  EXPECT_GT(player.timesStarted(SOUND_AFRAID), 1);
  EXPECT_TRUE(player.heard(SOUND_PIMSYTALK));
}

TEST_F(MummyRoom, TheBoxOpensInStagesAndItsSoundsEndWithThem) {
  room.playUntil(A, "wantCam");
  room.playMove();
  player.waitForLabel("box", "stirring");
  // The ticks count from the moment when the box begins to stir.
  expectCues({
      {20, "they run", shows("jas2", "goAnim")},
      {25, "they huddle", shows("liam1", "scareAnim")},
      {50, "ajar", onFrame("box", 3)},
      {60, "the rattle ends", quiet(SOUND_ENTER)},
      {60, "opening", onFrame("box", 4)},
      {100, "the moan", hears(SOUND_MUMMY)},
      {130, "she comes out", shows("mam2", "comeAnim")},
      {132, "she stands", shows("mam2", "normal")},
      {140, "the moan ends", quiet(SOUND_MUMMY)},
      {140, "closing", onFrame("box", 5)},
      {160, "shut", onFrame("box", 1)},
      {165, "she speaks", shows("mam4", "talkAnim")},
  });
  for (const auto* left : {"pimsy2", "jas2", "liam2", "mam2"}) EXPECT_FALSE(player.shows(left)) << left;
  // She is out of sight but keeps the label of her run.
  EXPECT_EQ(player.label("pimsy2"), "goAnim");
  player.waitForLabel("pimsy1", "laugh");
  EXPECT_FALSE(player.isPlaying(SOUND_AFRAID));
}

TEST_F(MummyRoom, ThePlateKeepsItsCountThroughTheTeachersMoods) {
  room.playUntil(M, "giveCookies");
  // Frame 1 is the full plate, and each cookie taken moves it on by one, so the four children's
  // cookies give frames 2 to 5.
  for (int frame = 2; frame <= 5; ++frame) {
    room.press("hitCookies");
    EXPECT_EQ(player.frame("pop1"), frame);
    // Her mood changes while the cookie is still in the hand, and the plate must not jump back
    // when it does.
    player.waitForLabel("mam3", "tense", 61);
    EXPECT_EQ(player.frame("pop1"), frame);

    player.dropOn("mam3");
    ASSERT_NE(room.carried(), nullptr) << "a child's cookie is not for her";
    room.dropOn(cookieEater(player));
    // The right drop calms her again, so each turn starts from the same mood.
    EXPECT_EQ(player.label("mam3"), "normal");
    EXPECT_EQ(player.frame("pop1"), frame);
  }
  room.press("hitCookies");
  EXPECT_EQ(player.frame("pop1"), 6);
  // With the last cookie gone from the plate her mood has a label of its own, tense1 in place of
  // tense.
  player.waitForLabel("mam3", "tense1", 61);
}

TEST_F(MummyRoom, TheMusicPlayerWaitsForItsOrderAndThenRunsTheDance) {
  room.playUntil(M, "giveCookies");
  // At this point the order is for cookies, so the press starts nothing.
  player.tap("musicPlayer");
  EXPECT_FALSE(player.isPlaying(MUSIC_INGAME8));

  room.playUntil(M, "playMusic");
  player.tap("musicPlayer");
  EXPECT_TRUE(player.isPlaying(MUSIC_INGAME8));
  EXPECT_FALSE(player.isPlaying(MUSIC_INGAME5));
  // Once the dance is on, the camera can no longer be picked up.
  player.tap("camera");
  EXPECT_EQ(room.carried(), nullptr);
  expectCues({
      {2, "the lights", onFrame("floor", 2)},
      {5, "they dance", shows("akito1", "danceAnim")},
      {60, "the greeting", hears(SOUND_HALLOWEEN)},
      {62, "the fanfare", hears(SOUND_TITLE)},
      {65, "the sparkle", hears(SOUND_SPARKLE)},
      {75, "the title stands", onFrame("happyHalloween", 17)},
      {120, "the title goes", onFrame("happyHalloween", 1)},
      {120, "the last laugh", shows("pimsy3", "endLaugh")},
      {139, "the panel", hears(SOUND_LEVELUP)},
  });
}

TEST_F(MummyRoom, TheRingMovesFromTheCameraToWhoeverWantsItAndBackAfterAMiss) {
  // The ring counts as being on a clip when it is shown and its position lies inside that clip.
  const auto ringed = [this](std::string_view clip) {
    return player.shows("glint") && player.clip(clip).hitTestPoint(player.clip("glint").position());
  };
  room.playUntil(J, "wantCamera");
  player.tap("camera");
  EXPECT_TRUE(ringed("jas6"));
  // He did not ask for the camera, so it goes home, and the ring must follow it there.
  player.dropOn("akito3");
  player.waitForSpot("camera", 20);
  EXPECT_TRUE(ringed("camera"));

  room.playUntil(A, "wantCam");
  player.tap("camera");
  EXPECT_TRUE(ringed("akito1"));
}

TEST_F(MummyRoom, ACameraCarriedThroughTheScareGoesHomeAndTheStoryGoesOn) {
  room.playUntil(A, "wantCam");
  room.playMove();
  player.waitForLabel("box", "stirring");
  // Taken up while the box is stirring, the camera is in the hand through the whole scare and is
  // then dropped on someone who did not ask for it.
  player.tap("camera");
  player.waitForLabel("bubbleM", "canAct");
  player.tap("mam4");
  player.waitForSpot("camera", 10);
  room.playToLevelUp();
  // The full score shows that neither the detour nor the miss cost a success.
  EXPECT_EQ(room.score(), 1500);
}

}  // namespace
}  // namespace duskmoor
