/*
 * Plays the tattoo room and checks scores, zooms, tattoos, books and sounds along the way. Each
 * test builds its own Player and wraps it in a RoomPlayer with the room's walkthrough: the
 * RoomPlayer moves the story on, while the Player is asked what can be seen or heard. playUntil
 * stops with an order still open and playMove then carries it out, so checks placed between the
 * two see the room before the move.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/walkthroughs/Tattoo.h"

namespace duskmoor {
namespace {

TEST(TattooRoom, ScoresTwentyEightSuccessesWithEitherBoyFirstForTheLolly) {
  std::set<std::string> firstBoys;
  // Seeds are tried until both boys have come first, ten at the most; every run on the way must
  // meet the same checks.
  for (std::uint64_t seed = 1; seed <= 10 && firstBoys.size() < 2; ++seed) {
    Player player({.seed = seed});
    RoomPlayer room(player, tattooWalkthrough());
    room.finish();

    // An assertion, because the index below would run past the end of a shorter list.
    ASSERT_EQ(room.served().size(), 28U);
    // Index 5 is the sixth order served, after the five of P that open the table.
    firstBoys.insert(room.served()[5]);
    // 28 orders at 100 points each.
    EXPECT_EQ(player.state().scoreArr[7].score, 2800);
    EXPECT_EQ(player.state().currentLevel, hallwayLevel);
  }
  EXPECT_EQ(firstBoys, (std::set<std::string>{"J wantLolly", "L wantLolly"}));
}

TEST(TattooRoom, AClumsyChildGetsThroughToo) {
  Player player;
  RoomPlayer room(player, tattooWalkthrough(), Manner::clumsy);
  room.playToLevelUp();
  EXPECT_EQ(room.score(), 2800);
  EXPECT_EQ(player.frame("gameBar"), 100);
}

TEST(TattooRoom, EachZoomShowsItsOwnTattooAndHoldsPicksOff) {
  struct Zoom {
    SlotId asker;
    std::string_view order;
    int tattoo;
  };
  Player player;
  RoomPlayer room(player, tattooWalkthrough());
  // The zooms stand in the order of the story, since all three are reached in one game that runs
  // forward.
  for (const Zoom& zoom : {Zoom{J, "pickMe2", 2}, Zoom{L, "pickMe2", 3}, Zoom{P, "showTatto", 1}}) {
    SCOPED_TRACE(zoom.tattoo);
    room.playUntil(zoom.asker, zoom.order);
    // Taken before the move, so that the tap during the zoom goes to where the scissors lay
    // beforehand.
    const Point scissors = player.spot("scissor");
    room.playMove();
    player.waitUntil("the zoom", [&] { return player.frame("popUp") == 2; });
    EXPECT_EQ(player.frame("popUp.mc.mc1"), zoom.tattoo);

    player.tap(scissors);
    EXPECT_EQ(room.carried(), nullptr);
    const int shown = player.waitUntil("the zoom to close", [&] { return player.frame("popUp") == 1; });
    EXPECT_EQ(shown, 29) << "25 ticks, of which one has passed, and 5 to zoom out";
  }
}

TEST(TattooRoom, ATattooShowsOnlyOncePaintedAndThenStays) {
  Player player;
  RoomPlayer room(player, tattooWalkthrough());
  room.playUntil(M, "wantLiam");
  EXPECT_FALSE(player.shows("liam4.tattoo"));
  // By this order the wantLiam move has been played, so liam4 is painted while pimsy4 still waits.
  room.playUntil(M, "wantPimsy");
  EXPECT_TRUE(player.shows("liam4.tattoo"));
  EXPECT_FALSE(player.shows("pimsy4.tattoo"));

  room.playUntil(P, "showTatto");
  player.waitForLabel("pimsy4", "tense");
  EXPECT_TRUE(player.shows("pimsy4.tattoo"));
}

TEST(TattooRoom, BothBooksGoBackOnceReadAndTheSecondIsNotPickedAgain) {
  Player player;
  RoomPlayer room(player, tattooWalkthrough());
  room.playUntil(L, "wantBook");
  room.playMove();
  EXPECT_FALSE(player.shows("hitBook"));
  room.playUntil(M, "wantJake");
  EXPECT_TRUE(player.shows("book"));
  // An assertion, because the rest of the test presses a book that must be there.
  ASSERT_TRUE(player.shows("hitBook"));

  EXPECT_FALSE(player.canPress("hitBook"));
  const int score = room.score();
  player.dropOn("hitBook");  // a tap on the middle of the book
  player.tick(20);
  EXPECT_EQ(room.carried(), nullptr);
  EXPECT_EQ(room.score(), score);
  room.finish();
  EXPECT_EQ(player.state().scoreArr[7].score, 2800);
}

TEST(TattooRoom, TheGhostVoiceGoesOnThroughPimsysThoughtWhichSheDoesNotTireOf) {
  Player player;
  RoomPlayer room(player, tattooWalkthrough());
  room.playUntil(P, "touchAgain");
  EXPECT_FALSE(player.isPlaying(SOUND_GHOST));
  room.playMove();

  player.waitForLabel("bubbleP", "canAct");
  EXPECT_EQ(player.label("bubbleP.hint"), "fr_think1");
  EXPECT_TRUE(player.isPlaying(SOUND_GHOST));
  const int bar = player.frame("gameBar");
  // The scissors are a decoy here, so dropping them is a mistake that could move the bar; during
  // this thought it must not.
  player.tap("scissor");
  room.dropWrongly();
  EXPECT_EQ(player.frame("gameBar"), bar);

  player.waitForLabel("pimsy2", "lookBag");
  EXPECT_FALSE(player.isPlaying(SOUND_GHOST));
  EXPECT_EQ(player.frame("voiceMc"), 1);
}

// A group is lifted wherever a child sees one of them, hair and feet too.
TEST(TattooRoom, AGroupToBeLiftedTakesThePressAllOver) {
  Player player;
  RoomPlayer room(player, tattooWalkthrough());
  // Each row names the order to reach, the area to press and the figures which that area has to
  // cover.
  expectAreasTakeTheFigures(room, {
                                      {M, "pickAll", "hitPimsyDoor", {"pimsy7", "liam6", "jake7"}},
                                      {P, "pickMe1", "hitPimsyLiam", {"pimsy3", "liam3"}},
                                      {L, "pickMe2", "hitTable", {"liam5"}},
                                  });
}

TEST(TattooRoom, EveryVoiceAndSoundOfTheStoryIsHeard) {
  Player player;
  RoomPlayer(player, tattooWalkthrough()).playToLevelUp();
  player.expectTimesStarted(
      1, {SOUND_NO1,        SOUND_YES,        SOUND_YUMMY,       SOUND_THANKS1, SOUND_THANKS2,       SOUND_PWELCOME,
          SOUND_LIAMSCARED, SOUND_JAKESCARED, SOUND_SPIDER,      SOUND_UHI,     SOUND_HELLO,         SOUND_HELLO1,
          SOUND_HELLO2,     SOUND_UNO,        SOUND_PIMSYOK,     SOUND_LIAMOK,  SOUND_SCISSOR,       SOUND_PWOWSAY,
          SOUND_LIAMNICE,   SOUND_CHUTKI,     SOUND_JAKEAMAZING, SOUND_THANKS,  SOUND_JAKEBEAUTIFUL, SOUND_LEVELUP});
  EXPECT_EQ(player.timesStarted(SOUND_LOLLY), 4);
  EXPECT_EQ(player.timesStarted(SOUND_GHOST), 2);
  EXPECT_EQ(player.timesStarted(SOUND_JLAUGH), 4);
  // No exact count is asked of this sound, just that it was heard.
  EXPECT_TRUE(player.heard(SOUND_BALL));
}

}  // namespace
}  // namespace duskmoor
