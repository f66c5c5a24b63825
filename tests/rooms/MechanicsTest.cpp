// The mechanics that all rooms share, as a player of the tattoo room feels them.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/Stage.h"
#include "support/walkthroughs/Tattoo.h"

namespace duskmoor {
namespace {

// Gives every test a fresh player in the tattoo room at 05:00, with nothing served yet. Tests that
// need a later point play up to it first.
class RoomMechanics : public testing::Test {
 protected:
  int bar() const { return player.frame("gameBar"); }
  std::string clock() const { return player.clip("txtTime").text(); }

  void waitForClock(std::string_view time) {
    // The full clock of 300 seconds at 31 ticks takes 9300 ticks, so 10000 is enough to reach any
    // time on it.
    player.waitUntil(
        time, [&] { return clock() == time; }, 10000);
  }

  // The ticks until the clip shows another frame.
  int ticksToChange(std::string_view path) {
    // The frame is read before waiting starts, so a change made by an earlier press is not
    // counted.
    const int before = player.frame(path);
    return player.waitUntil("a change", [&] { return player.frame(path) != before; });
  }

  // Neither tap lets a tick pass, so callers can check the penalty before anything else moves.
  void dropScissorsWrongly() {
    player.tap("scissor");
    player.tap(nowhere);
  }

  // A spot near the corner of the stage where a drop serves nobody.
  static constexpr Point nowhere{2, 478};
  // Declared before the room player, which holds on to it.
  Player player;
  RoomPlayer room{player, tattooWalkthrough()};
};

TEST_F(RoomMechanics, TheRewardTextureIsNotNeededUntilThePanelDrops) {
  const Movie& movie = player.level<Room>().library().movie();
  const Symbol* board = movie.findSymbol("shared/board");
  ASSERT_TRUE(board != nullptr && board->picture);
  // Textures are compared by address, so this must refer to the movie's own object. The check
  // above has made sure that the board has a picture, and the fallback of 0 is not used.
  const Texture* reward = &movie.texture(movie.data().pictures.at(board->picture.value_or(0)));
  const auto drawsReward = [&] {
    const DrawList sprites = player.level<Room>().stage().draw();
    return std::ranges::find(sprites, reward, &Sprite::texture) != sprites.end();
  };
  room.playMove();
  EXPECT_FALSE(drawsReward());
  room.playToLevelUp();
  EXPECT_TRUE(drawsReward());
}

TEST_F(RoomMechanics, AnOrderCanBeServedOnlyOnceItsBubbleHasAppeared) {
  EXPECT_EQ(ticksToChange("bubbleP"), 9) << "asked for on the 5th tick, and shown on the 5th from then";
  EXPECT_EQ(player.label("bubbleP.hint"), "pickPimsy");
  // The bubble can be seen on this tick but does not yet count as open. One tick later the same
  // tap works.
  player.tap("pimsy8");
  EXPECT_EQ(room.carried(), nullptr);

  player.tick();
  player.tap("pimsy8");
  EXPECT_EQ(room.carried(), &player.clip("Dpimsy"));
  // Picking her up closes the bubble and moves the hand on to where she is to go.
  EXPECT_EQ(player.frame("bubbleP"), 1);
  EXPECT_EQ(player.frame("hand1"), 15);
}

TEST_F(RoomMechanics, AWaitingChildGrowsUnhappyEverySixtyTicksAndIsQuietOncePickedUp) {
  struct Step {
    std::string_view mood;
    SoundId sound;
  };
  player.waitForLabel("bubbleP", "canAct");
  // From sobbing she goes back to tense and then sobs again, so the mood swings between the two
  // and does not stop.
  for (const Step& step : {Step{"watch", SOUND_WATCH}, Step{"tense", SOUND_TENSED}, Step{"sobbing", SOUND_SOB},
                           Step{"tense", SOUND_TENSED}, Step{"sobbing", SOUND_SOB}}) {
    player.forgetSounds();
    EXPECT_EQ(ticksToChange("pimsy8"), 60);
    EXPECT_EQ(player.label("pimsy8"), step.mood);
    EXPECT_TRUE(player.heard(step.sound));
  }
  player.tap("pimsy8");
  // The sob ends with the tick after the pick-up, not with the press itself.
  player.tick();
  EXPECT_FALSE(player.isPlaying(SOUND_SOB));
}

TEST_F(RoomMechanics, AChildKeepsHoldOfHerLollyThroughHerMoodsAndAGrownUpOnlyFrowns) {
  room.playUntil(P, "eatLolly");
  const int first = player.frame("pimsy2");
  // The poses with the lolly are counted from the current frame: one further is unhappy, two
  // further sobs, and then she swings between them as without it.
  for (const int ahead : {1, 2, 1, 2}) {
    ticksToChange("pimsy2");
    EXPECT_EQ(player.frame("pimsy2"), first + ahead);
    player.tick();
    EXPECT_EQ(player.isPlaying(SOUND_SOB), ahead == 2);
  }
  player.tap("pimsy2");

  room.playUntil(M, "wantLiam");
  player.forgetSounds();
  player.tap("liam4");
  EXPECT_EQ(ticksToChange("man1"), 60) << "he goes on waiting while Liam is carried to him";
  // More than three further mood steps would fit into 200 ticks, yet he stays at his first frown
  // and makes no sound.
  player.tick(200);
  EXPECT_EQ(player.label("man1"), "tense1");
  EXPECT_EQ(player.started(), std::vector<std::string>{});
}

TEST_F(RoomMechanics, TheFirstSuccessSetsTheBarAndLaterOnesFillItAFrameEveryEightTicks) {
  room.playMove();
  EXPECT_EQ(bar(), 7);
  room.playUntil(P, "pickMe");
  EXPECT_EQ(bar(), 7);

  player.carry("pimsy1", "hitPimsyBaloon");
  // The second success adds three frames, from 7 to 10, at ticks 1, 9 and 17. The 30 ticks after
  // that show that filling has stopped.
  for (const int ticks : {1, 8, 8}) EXPECT_EQ(ticksToChange("gameBar"), ticks);
  player.tick(30);
  EXPECT_EQ(bar(), 10);
  EXPECT_EQ(room.score(), 200);
}

TEST_F(RoomMechanics, AWrongDropCostsTwoFramesAndAMoodStepOnlyWhileSomeoneWaits) {
  room.playMove();
  // Nobody is waiting yet, so the drop is heard but the bar stays at 7.
  dropScissorsWrongly();
  EXPECT_TRUE(player.heard(SOUND_DROP));
  EXPECT_EQ(bar(), 7);

  struct Penalty {
    int bar;
    std::string_view mood;
  };
  room.playUntil(P, "pickMe");
  // The bar falls 7, 5, 3, 1 and stops at its first frame. The mood likewise stays at sobbing,
  // with no step back to tense as there is when time passes.
  for (const Penalty& after : {Penalty{5, "tense"}, Penalty{3, "sobbing"}, Penalty{1, "sobbing"}, {1, "sobbing"}}) {
    dropScissorsWrongly();
    EXPECT_EQ(bar(), after.bar);
    EXPECT_EQ(player.label("pimsy1"), after.mood);
    // Time for the scissors to fly home, which takes 8 ticks. Until then the next press on them
    // would be ignored.
    player.tick(20);
  }
  // The 20 ticks after the last drop and these 41 make 61, so the clock did restart with that
  // drop.
  EXPECT_EQ(ticksToChange("pimsy1"), 41) << "each penalty starts the mood clock over";
}

TEST_F(RoomMechanics, APropFliesHomeWhilePressesAreIgnored) {
  player.waitForLabel("bubbleP", "canAct");
  player.tap("scissor");
  EXPECT_FALSE(player.shows("scissor"));
  EXPECT_FALSE(player.shows("bigHand"));
  EXPECT_EQ(player.label("Dobject"), "fr_scissor");

  player.tap(nowhere);
  // Her order is open, so this press would pick her up if the flight did not block it.
  player.tap("pimsy8");
  EXPECT_EQ(room.carried(), &player.clip("Dobject"));
  EXPECT_EQ(player.waitUntil("the scissors", [&] { return player.shows("scissor"); }), 8);
  EXPECT_EQ(room.carried(), nullptr);
  EXPECT_TRUE(player.shows("bigHand"));
  EXPECT_FALSE(player.shows("Dobject"));
}

TEST_F(RoomMechanics, ThePointerHandFadesWhileThePointerRests) {
  player.tick();
  const Clip& hand = player.clip("bigHand");
  for (const Point spot : {Point{300, 100}, Point{320, 110}}) {
    player.hover(spot);
    player.tick();
    EXPECT_TRUE(hand.bounds().has_value());
    player.tick(20);
    // A faded hand has no bounds but still counts as visible and keeps its place, so visible()
    // alone does not tell whether it can be seen.
    EXPECT_FALSE(hand.bounds().has_value());
    EXPECT_TRUE(hand.visible());
    EXPECT_EQ(hand.position(), spot);
  }
}

TEST_F(RoomMechanics, ThePawOfADropOnSomeonesFaceShowsBelowIt) {
  room.playUntil(P, "wantBag");
  // The face is measured while she waits, before the drop changes her pose.
  player.tap("bag");
  const Rect face = player.clip("pimsy2.face").bounds().value_or(Rect{});
  player.tap(face.centre());
  ASSERT_EQ(player.label("pimsy2"), "lollyAnim");
  const Clip& paw = player.clip("bigHand");
  EXPECT_GE(paw.y(), face.bottom);
  EXPECT_EQ(paw.x(), face.centre().x);

  player.hover(Point{300, 100});
  player.tick();
  EXPECT_EQ(paw.position(), (Point{300, 100})) << "the next move puts it back on the finger";
}

TEST_F(RoomMechanics, APropPickedUpEarlyServesItsOrderOnceThatOpens) {
  room.playUntil(P, "touchAgain");
  room.playMove();
  // The bag is not asked for yet, and must stay on the pointer until its order opens.
  player.tap("bag");
  room.playUntil(P, "wantBag");
  player.dropOn("pimsy2");
  EXPECT_EQ(player.label("pimsy2"), "lollyAnim");
}

TEST_F(RoomMechanics, AnItemWithNoHomeStaysOnThePointerAtNoCost) {
  room.playUntil(L, "wantLolly");
  // Lets the bar finish filling from the last success, so a change after this could come only from
  // the drop.
  player.tick(30);
  const int before = bar();
  player.tap("hitLolly");
  room.dropWrongly();
  EXPECT_NE(room.carried(), nullptr);
  EXPECT_EQ(bar(), before);
  EXPECT_FALSE(player.heard(SOUND_DROP));
  // No second press: the lolly is still on the pointer from the tap above.
  player.dropOn("liam2");
  EXPECT_EQ(player.label("liam2"), "lollyAnim");
}

TEST_F(RoomMechanics, ATalkLoopsAsOftenAsItsLineAsksAndThenClosesItsBox) {
  room.playMove();
  player.waitForLabel("pimsy1", "talkAnim");
  EXPECT_EQ(player.label("pimsy1.pimsyBox.pBox"), "fr_where");
  // The talk is still going after 55 ticks and over two ticks later. The box stands still while
  // she talks and plays on to close.
  player.tick(55);
  EXPECT_TRUE(player.isPlaying(SOUND_PIMSYTALK));
  EXPECT_FALSE(player.clip("pimsy1.pimsyBox").isPlaying());
  player.tick(2);
  EXPECT_FALSE(player.isPlaying(SOUND_PIMSYTALK));
  EXPECT_TRUE(player.clip("pimsy1.pimsyBox").isPlaying());
  EXPECT_EQ(player.waitForLabel("pimsy1", "lookBaloon"), 6);
}

TEST_F(RoomMechanics, ASecondLastsThirtyOneTicksAndAPauseHoldsEveryCount) {
  EXPECT_EQ(clock(), "05:00");
  player.tick(30);
  player.tap("btnPause");
  ASSERT_TRUE(player.state().Paused);
  // Longer than three seconds of the clock, so a pause that let the count run would show.
  player.tick(100);
  player.back();
  EXPECT_EQ(clock(), "05:00");
  player.tick();
  EXPECT_EQ(clock(), "04:59");
  // The order opens on tick 10 and the mood changes 60 later, on tick 70. The clock has used 31 of
  // those, which leaves 39.
  EXPECT_EQ(player.waitForLabel("pimsy8", "watch"), 39);
  // 04:57 comes after 3 * 31 = 93 ticks, 23 past the 70 already run.
  EXPECT_EQ(player.waitUntil("04:57", [&] { return clock() == "04:57"; }), 23);
}

TEST_F(RoomMechanics, APauseSendsAPropHomeButLeavesAChildOnThePointer) {
  player.waitForLabel("bubbleP", "canAct");
  for (const std::string_view picked : {"scissor", "pimsy8"}) {
    player.tap(picked);
    player.tap("btnPause");
    ASSERT_TRUE(player.state().Paused);
    player.back();
    // Enough for the scissors to get home before the second round picks up the child.
    player.tick(10);
  }
  EXPECT_TRUE(player.shows("scissor"));
  EXPECT_EQ(room.carried(), &player.clip("Dpimsy"));
}

TEST_F(RoomMechanics, TheLevelUpPanelLeadsOnOnlyOnceItRestsAndCannotBePausedOver) {
  room.playUntil(P, "showTatto");
  room.playMove();
  player.waitUntil("the panel", [&] { return player.frame("levelUp") == 4; });
  // The panel is on its last moving frame here, so neither button may react, although both can be
  // seen.
  player.tap(player.clip("btnNext").bounds()->centre());
  player.tap(player.clip("btnPause").bounds()->centre());
  EXPECT_FALSE(player.state().Paused);
  EXPECT_EQ(player.state().currentLevel, 7);

  player.tick();
  player.hover("btnNext");
  EXPECT_TRUE(player.heard(SOUND_MOUSEOVER));
  player.tap("btnNext");
  EXPECT_EQ(player.state().currentLevel, hallwayLevel);
  EXPECT_FALSE(player.state().isLevelUp);
}

// One finish: the clock at the last tap, the seconds that remain when the room ends, and the star
// frame for them.
struct Finish {
  std::string_view lastTapAt;  // the ending takes three seconds of the clock
  int secondsLeft;
  int star;
};

class RoomFinish : public RoomMechanics, public testing::WithParamInterface<Finish> {};

TEST_P(RoomFinish, TheSecondsLeftGiveTheBonusAndTheStars) {
  const auto [lastTapAt, secondsLeft, star] = GetParam();
  room.playUntil(P, "showTatto");
  waitForClock(lastTapAt);
  // Taps well inside the second, so the three seconds of the ending do not hang on a tick at its
  // edge.
  player.tick(10);
  player.tap("pimsy4");
  room.playToLevelUp();

  // With 31 seconds left the bonus is 155 and the total 2955. The cases below stand on both sides
  // of the star limits, 31 and 30, then 16 and 15.
  const int bonus = secondsLeft * 5;
  EXPECT_EQ(player.state().scoreArr[7], (ScoreRecord{2800, bonus, 2800 + bonus}));
  EXPECT_EQ(player.clip("levelScore").text(), "2800");
  EXPECT_EQ(player.clip("happyScore").text(), std::to_string(bonus));
  EXPECT_EQ(player.frame("mySmiley"), star);
  EXPECT_EQ(player.state().starCount, star);
}

// With the last of these the clock runs out during the closing laugh.
INSTANTIATE_TEST_SUITE_P(Clock, RoomFinish,
                         testing::Values(Finish{"00:34", 31, 1}, Finish{"00:33", 30, 2}, Finish{"00:19", 16, 2},
                                         Finish{"00:18", 15, 3}, Finish{"00:03", 0, 3}),
                         [](const auto& finish) { return std::to_string(finish.param.secondsLeft) + "Seconds"; });

// Brings the room to just before the clock runs out, with one success scored. Each test then puts
// the game in a different state for the last ticks.
class RoomTimeOut : public RoomMechanics {
 protected:
  void SetUp() override {
    room.playMove();
    waitForClock("00:01");
    // 27 of the last second's 31 ticks leave the four that expectLoss counts.
    player.tick(27);
  }

  void expectLoss() {
    EXPECT_EQ(player.waitForScreen("lose"), 4);
    // Gives anything left over from the room time to start a sound or change the record. A loss
    // keeps the score of 100 but earns no bonus.
    player.tick(20);
    EXPECT_EQ(player.state().scoreArr[7], (ScoreRecord{100, 0, 100}));
    EXPECT_EQ(player.loops(), std::vector<std::string>{});
  }
};

TEST_F(RoomTimeOut, WhileAChildWaits) {
  expectLoss();
}

TEST_F(RoomTimeOut, InTheMiddleOfACarry) {
  player.tap("pimsy1");
  expectLoss();
}

TEST_F(RoomTimeOut, InTheMiddleOfAFlyBack) {
  // The flight home needs 8 ticks and the clock has 4, so the loss comes with the scissors still
  // in the air.
  dropScissorsWrongly();
  expectLoss();
}

}  // namespace
}  // namespace duskmoor
