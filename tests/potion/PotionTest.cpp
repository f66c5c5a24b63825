/*
 * Plays the potion room from start to finish through its walkthrough and checks the story, score,
 * sounds and props on the way. A Player runs the game and can press, carry and wait, while a
 * RoomPlayer knows the list of moves and which order comes next. Most tests use playUntil to stop
 * just before a given order, then act by hand or let playMove serve it. Waiting calls return the
 * ticks they took, so many expectations are also timings.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/walkthroughs/Potion.h"

namespace duskmoor {
namespace {

TEST(PotionRoom, ScoresTwentyFourSuccessesWhateverIsDrawn) {
  std::set<std::string> firstIngredients;
  std::set<std::string> firstThrowers;
  std::set<std::string> firstEaters;
  // Sets ignore repeats, so their sizes add up to 8 once each drawn alternative has turned up. The
  // loop stops there or after 30 seeds, and the check after it fails if one was not seen.
  const auto everyBranch = [&] { return firstIngredients.size() + firstThrowers.size() + firstEaters.size() == 8; };
  for (std::uint64_t seed = 1; seed <= 30 && !everyBranch(); ++seed) {
    Player player({.seed = seed});
    RoomPlayer room(player, potionWalkthrough());
    room.playUntil(M, "givePotion");
    room.playMove();
    // The first bowl has just been served, so whoever is eating now was drawn to be first.
    firstEaters.insert(player.label("liam3") == "eatAnim1" ? "Liam" : "Jasmine");
    room.finish();

    const auto& served = room.served();
    ASSERT_EQ(served.size(), 24U);
    // 24 orders with 22 different names leave two repeats.
    EXPECT_EQ(std::set(served.begin(), served.end()).size(), 22U) << "only the bowls are asked for more than once";
    EXPECT_EQ(served[19], "P pickMe");
    firstIngredients.insert(served[8]);
    firstThrowers.insert(served[15]);
    // Each success is worth 100, so 24 of them make 2400.
    EXPECT_EQ(player.state().scoreArr[10].score, 2400);
    EXPECT_EQ(player.state().currentLevel, hallwayLevel);
  }
  EXPECT_TRUE(everyBranch());
}

TEST(PotionRoom, AClumsyChildGetsThroughToo) {
  Player player;
  RoomPlayer room(player, potionWalkthrough(), Manner::clumsy);
  room.playToLevelUp();
  EXPECT_EQ(room.score(), 2400);
}

TEST(PotionRoom, TwoAndAHalfSecondsOverEveryPressBeatTheClock) {
  constexpr int ticksAPress = 50;
  Walkthrough slow = potionWalkthrough();
  for (Move& move : slow.moves) {
    // The lambda holds a copy of the move as it was before this assignment. Capturing by reference
    // would make play call itself without end.
    move.play = [move](RoomPlayer& room) {
      // A move with a drop needs two presses, and one with its own play is counted the same, so
      // both wait 100 ticks instead of 50.
      const bool carries = move.play || !move.dropOn.empty();
      room.tick(carries ? 2 * ticksAPress : ticksAPress);
      if (move.play) return move.play(room);
      room.press(move.press);
      if (carries) room.dropOn(move.dropOn);
    };
  }
  Player player;
  RoomPlayer(player, slow).playToLevelUp();
  // A bonus above zero means that time was left on the clock.
  EXPECT_GT(player.state().scoreArr[10].bonus, 0);
}

TEST(PotionRoom, TheScoreBarJumpsToTenAndThenByThrees) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  EXPECT_EQ(player.clip("txtTime").text(), "02:00");
  for (int success = 0; success < 24; ++success) {
    room.playMove();
    // The first success shows frame 10 and the 24th shows 10 + 3 * 23 = 79. The rest up to 100
    // comes with the closing laugh.
    ASSERT_EQ(player.frame("gameBar"), 10 + 3 * success);
  }
  player.waitForLabel("pimsy4", "endLaugh");
  EXPECT_EQ(player.frame("gameBar"), 100);
}

TEST(PotionRoom, PimsyCriesForAsLongAsTheGhostHoldsHer) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  room.playMove();
  player.waitForLabel("ghost", "scareLoop");
  EXPECT_EQ(player.waitForLabel("ghost", "pickAnim"), 14) << "three scares";
  // The store room is not asked for yet, so this press must neither score nor disturb the story.
  player.tap("door1");
  room.playUntil(P, "callWitch");
  player.tick(200);
  EXPECT_EQ(room.score(), 100) << "the early press on the store room did nothing";
  // After 200 idle ticks the crying is the one loop still running, as nobody has called the witch.
  EXPECT_EQ(player.loops(), std::vector<std::string>{"CrySound"});

  room.playMove();
  player.waitForLabel("pimsy1", "scareAnim1");
  EXPECT_FALSE(player.isPlaying(SOUND_CRY));
  EXPECT_EQ(player.waitForLabel("witch.innerMc", "magicAnim"), 9) << "two more";
  room.playUntil(M, "pickMe");
  EXPECT_EQ(player.loops(), std::vector<std::string>{});
}

TEST(PotionRoom, TheGhostIsNotHeardWhileEffectsAreOff) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  player.tap("soundBnEffects");
  room.playMove();
  player.waitUntil("the ghost", [&] {
    // Checked on every poll, so even a short burst of sound on the way to the scare would fail.
    EXPECT_EQ(player.playing()["GhostEntry"], 0);
    return player.label("ghost") == "scareAnim";
  });
  // Sounds are still started while effects are off, and counted as such; they just cannot be
  // heard.
  EXPECT_EQ(player.timesStarted(SOUND_GENTRY), 2);
}

TEST(PotionRoom, WoodThatIsPickedUpTooEarlyWaitsOnThePointerForItsOrder) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  room.playUntil(M, "pickMe");
  room.playMove();
  // With no order open, the wood flies home from the very place where it will be wanted later.
  player.carry("wood", "hitWood");
  player.waitForSpot("wood");
  EXPECT_FALSE(player.shows("wood1"));

  // Picked up again before its order, the wood stays on the pointer while the order opens, and the
  // hand then points out where it goes.
  player.tap("wood");
  room.playUntil(M, "wantWood");
  EXPECT_EQ(player.frame("hand1"), 3);
  player.dropOn("hitWood");
  room.playUntil(P, "pickUs");
  EXPECT_FALSE(player.shows("wood"));
  EXPECT_TRUE(player.shows("wood1") && player.shows("flame"));
}

TEST(PotionRoom, TheWitchFrownsAfterSeventyTicksButNeverOverTheBowls) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  room.playUntil(M, "wantColor");
  EXPECT_EQ(player.waitForLabel("witch1", "tense"), 70);
  // Serving the order clears the frown at once.
  room.playMove();
  EXPECT_EQ(player.label("witch1"), "normal");

  room.playUntil(M, "doMagic");
  EXPECT_EQ(player.waitForLabel("witch1", "tense"), 70);

  room.playUntil(M, "givePotion");
  const int bar = player.frame("gameBar");
  // A wrong drop while the bowls are given out costs nothing on the bar.
  player.tap("candy");
  room.dropWrongly();
  EXPECT_EQ(player.frame("gameBar"), bar);
}

TEST(PotionRoom, EachJarLeavesTheShelfForItsOwnOrderAndComesBackEmpty) {
  // Maps the hint in the witch's bubble to the jar clip on the shelf and to the label the pot
  // shows while that jar is poured.
  const std::map<std::string, std::pair<std::string, std::string>> jars{
      {"wantColor", {"gColor", "colorAnim"}},
      {"wantSugar", {"sugar", "sugarAnim"}},
      {"wantSprinkle1", {"sprinkle1", "sprinkle1Anim"}},
      {"wantSprinkle2", {"sprinkle2", "sprinkle2Anim"}},
      {"wantLeaf", {"leaf", "leafAnim"}},
  };
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  room.playUntil(M, "wantColor");
  EXPECT_EQ(player.frame("water"), 2);
  EXPECT_FALSE(player.canPress("water"));

  std::vector<std::string> reactions;
  for (std::size_t poured = 0; poured < jars.size(); ++poured) {
    player.waitForLabel("bubbleM", "canAct");
    // The order of the jars is drawn at random, so the hint decides which one to expect. An
    // unknown hint makes at() throw.
    const auto& [name, pouring] = jars.at(player.label("bubbleM.hint"));
    const Clip& jar = player.clip("shelf." + name);
    EXPECT_TRUE(jar.hitTestPoint(player.clip("hand1.jarHint").position())) << name;

    // One press area serves the whole shelf and picks up the jar that is wanted. After the wrong
    // drop the jar is still on the pointer, so the next drop needs no new press.
    player.tap("hitShelf");
    room.dropWrongly();
    EXPECT_FALSE(jar.visible());
    player.dropOn("hitPot1");
    EXPECT_EQ(player.label("pot1"), pouring);
    player.waitUntil("the jar", [&] { return jar.visible(); });
    // Frame 2 shows the jar empty.
    EXPECT_EQ(jar.currentFrame(), 2);
    // The first pour is left out, so five jars give four reactions, compared as two pairs that
    // must differ.
    if (poured > 0) reactions.push_back(player.label("liam2"));
  }
  EXPECT_NE(reactions[0], reactions[1]);
  EXPECT_NE(reactions[2], reactions[3]);
}

TEST(PotionRoom, BowlsGoOnlyToTheChildWhoseTurnItIsAndEmptyTheTray) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  room.playUntil(M, "givePotion");
  EXPECT_TRUE(player.shows("candy1")) << "Liam missed";
  EXPECT_EQ(player.loops(), std::vector<std::string>{}) << "the fire is out";

  // Pimsy is served last, so she does not take this bowl. It stays on the pointer for the right
  // child.
  player.carry("hitTray", "pimsy4");
  EXPECT_EQ(player.label("pimsy4"), "normal");
  EXPECT_TRUE(player.canPress("hitTray"));
  // The hand and the hint in the bubble must name the same child, whichever was drawn.
  const std::string guest = player.frame("hand1") == 10 ? "liam" : "jas";
  EXPECT_EQ(player.label("bubbleM.hint.guest"), guest);
  player.dropOn(guest + "3");
  // The walkthrough serves the second child, which leaves the last bowl for Pimsy.
  room.playMove();
  player.tap("hitTray");
  EXPECT_EQ(player.frame("witch1.innerMc.tray"), 4);
  player.dropOn("pimsy4");
  EXPECT_EQ(player.frame("bubbleM"), 1);

  player.tap("candy");
  EXPECT_EQ(room.carried(), nullptr) << "nothing can be picked up any more";
}

// The witch, and the children to be picked up, are tapped wherever a child sees them.
TEST(PotionRoom, ThoseToBeTappedTakeThePressAllOver) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  // Each row gives who asks, the order, the area that takes the press, and the figures it must
  // cover.
  expectAreasTakeTheFigures(room, {
                                      {M, "pickMe", "hitWitch1", {"witch"}},
                                      {P, "pickUs", "hitJodi", {"jas1", "liam1", "pimsy1"}},
                                      {M, "mixIt", "hitWitch", {"witch1"}},
                                      {P, "pickUs1", "hitJodi1", {"jas2", "liam2", "pimsy2"}},
                                  });
}

TEST(PotionRoom, EveryVoiceAndSoundOfTheStoryIsHeard) {
  Player player;
  RoomPlayer room(player, potionWalkthrough());
  // Clears what was recorded while the game was starting, so the counts below belong to the story
  // alone.
  player.forgetSounds();
  room.playUntil(P, "pickUs1");
  // The mixing sound must have ended by the time the children are picked up again.
  EXPECT_FALSE(player.isPlaying(SOUND_MIX));
  room.playToLevelUp();

  player.expectTimesStarted(
      1, {SOUND_APPEARS,    SOUND_HELLO,      SOUND_HELLO1, SOUND_HELLO2,   SOUND_BAT,     SOUND_JSTENSED, SOUND_CRY,
          SOUND_LIAMSCARED, SOUND_PIMSYSCARE, SOUND_WENTRY, SOUND_SWISHONE, SOUND_THANKS1, SOUND_THANKS2,  SOUND_FIRE,
          SOUND_WAWESOME,   SOUND_JDROP,      SOUND_COLOR,  SOUND_MIX,      SOUND_SMELL,   SOUND_BOIL,     SOUND_SWISH2,
          SOUND_JHURRAY,    SOUND_HURRAY,     SOUND_YUMMY,  SOUND_JASNO,    SOUND_JASNICE, SOUND_LIAMNICE});
  player.expectTimesStarted(2, {SOUND_GENTRY, SOUND_GHOST1, SOUND_GSCREAM, SOUND_DOORCLOSE1, SOUND_THANKS, SOUND_LIAMOK,
                                SOUND_JASOK, SOUND_PIMSYTALK, SOUND_LTENSED});
  player.expectTimesStarted(3, {SOUND_DOOR2, SOUND_MAGIC, SOUND_PIMSYOK, SOUND_THROW});
  player.expectTimesStarted(4, {SOUND_POUR, SOUND_CLAP, SOUND_JSLAUGH, SOUND_WLAUGH, SOUND_SLURP});
  // Checked without a count, unlike the sounds above.
  EXPECT_TRUE(player.heard(SOUND_AFRAID));
}

}  // namespace
}  // namespace duskmoor
