/*
 * Plays the balloon room along its walkthrough and checks what it shows, sounds and scores. A
 * Player works the stage by ticks, taps and moves, and a RoomPlayer on top of it serves the
 * orders. Many tests go to a given asker and order with playUntil(), then leave the script to try
 * something of their own. The same seed and the same calls give the same game, so frames, labels
 * and counts can be expected exactly; the test of the order of moves goes through several seeds
 * instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/walkthroughs/Balloons.h"

namespace duskmoor {
namespace {

// Pointer moves over a clip, with the button as it is.
void wiggle(Player& player, std::string_view path, int moves) {
  // The spot is read once, so the moves alternate between one point left and one point right of
  // it, and each of them changes the pointer's position.
  const Point spot = player.spot(path);
  for (int move = 1; move <= moves; ++move) player.hover(spot + Point{move % 2 == 0 ? 1.0 : -1.0, 0});
}

TEST(BalloonRoom, ScoresThirtyEightSuccessesWithPumpsAndToysInAnyOrder) {
  std::set<std::string> pumpOrders;
  std::set<std::string> toyOrders;
  // Ends as soon as both orders of the pumps and all six orders of the three toys (3 x 2 x 1) have
  // turned up. If 40 seeds do not bring them, the expectations after the loop fail.
  for (std::uint64_t seed = 1; seed <= 40 && (pumpOrders.size() < 2 || toyOrders.size() < 6); ++seed) {
    Player player({.seed = seed});
    RoomPlayer room(player, balloonsWalkthrough());
    room.finish();

    const auto& served = room.served();
    // An assertion, because the fixed places up to 37 are read next. Of the 39 moves one scores
    // nothing, which leaves 38 at 100 points: 3800.
    ASSERT_EQ(served.size(), 39U) << "taking the pen scores nothing";
    pumpOrders.insert(served[6] + ", " + served[7]);
    toyOrders.insert(served[35] + served[36] + served[37]);
    EXPECT_EQ(served.back(), "M wantCamera");
    EXPECT_EQ(player.state().scoreArr[8].score, 3800);
    EXPECT_EQ(player.state().currentLevel, hallwayLevel);
  }
  EXPECT_EQ(pumpOrders, (std::set<std::string>{"J wantPump, L wantPump", "L wantPump, J wantPump"}));
  EXPECT_EQ(toyOrders.size(), 6U);
}

TEST(BalloonRoom, AClumsyChildGetsThroughToo) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough(), Manner::clumsy);
  room.playToLevelUp();
  // The same score as a faultless game, so clumsiness must cost no points.
  EXPECT_EQ(room.score(), 3800);
  EXPECT_EQ(player.frame("gameBar"), 100);
}

TEST(BalloonRoom, PimsySobsUntilHerFaceHasBeenStrokedTenTimes) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(P, "moveHand");
  player.tick(70);
  // Nine strokes must leave her sobbing. The single hover further down is the tenth, and has to
  // change the face and end the sound at once.
  wiggle(player, "hitFace", 9);
  EXPECT_EQ(player.label("pimsy3"), "ExpSobbingBlast");
  EXPECT_TRUE(player.isPlaying(SOUND_SOB));

  player.hover("hitFace");
  EXPECT_EQ(player.label("pimsy3"), "ExpNormalBlast");
  EXPECT_FALSE(player.isPlaying(SOUND_SOB));
}

TEST(BalloonRoom, ThePenComesOnlyWhenAskedForAndDrawsOnlyWhilePressed) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(P, "wantRibbon");
  player.tap("pen");
  EXPECT_EQ(room.carried(), nullptr);

  room.playUntil(P, "fillEyeNose");
  // Neither a wrong drop nor a tap on the pause button may take the pen off the pointer, and that
  // tap must not pause the game either.
  room.dropWrongly();
  player.tap("btnPause");
  EXPECT_NE(room.carried(), nullptr);
  EXPECT_FALSE(player.state().Paused);

  // With the button up, ten moves leave the eye at frame 1. With it held, the press and nine moves
  // bring it to frame 6 while the other eye stays as it was.
  wiggle(player, "hitEye1", 10);
  EXPECT_EQ(player.frame("baloon2.mc.eye1"), 1);
  // No pointerUp follows in this test, so the later wiggles draw as well.
  player.stage().pointerDown(player.spot("hitEye1"));
  wiggle(player, "hitEye1", 9);
  EXPECT_EQ(player.frame("baloon2.mc.eye1"), 6);
  EXPECT_EQ(player.frame("baloon2.mc.eye2"), 1);

  // One finished eye and the nose are not enough to turn the balloon to its next frame. Only the
  // second eye does so, and it also puts the pen away.
  wiggle(player, "hitEye1", 60);
  wiggle(player, "hitNose", 60);
  EXPECT_EQ(player.frame("baloon2"), 2) << "one eye is missing";
  wiggle(player, "hitEye2", 60);
  EXPECT_EQ(player.frame("baloon2"), 3);
  EXPECT_EQ(player.frame("pen"), 1);
  EXPECT_EQ(room.carried(), nullptr);
}

TEST(BalloonRoom, TheRibbonStandKeepsCountAfterOneIsUsed) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(P, "wantPen");
  player.tap("ribbon");
  // Frame 3 is the stand while a ribbon is carried. The wrong drop must bring back frame 2, not
  // frame 1, because one ribbon has already been used.
  EXPECT_EQ(player.frame("ribbon"), 3);
  room.dropWrongly();
  EXPECT_EQ(player.frame("ribbon"), 2);
}

TEST(BalloonRoom, EachPrizeComesOutOfItsBalloonAndIsPutBackForAToy) {
  struct Prize {
    SlotId winner;
    std::string_view taken;
    std::string_view balloon;
    std::string_view prize;
  };
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  // The three rows share one game, so they have to stand in the order in which the story reaches
  // them. Each is checked before its balloon changes, while the prize is out, and after the next
  // move has put it away.
  for (const Prize& won :
       {Prize{J, "wantCandy", "jakeBaloon", "board1.candy"}, Prize{L, "wantCar", "liamBaloon", "board1.car"},
        Prize{M, "takeChit", "pimsyBaloon", "board1.chit"}}) {
    SCOPED_TRACE(won.prize);
    EXPECT_EQ(player.frame(won.balloon), 1);
    EXPECT_FALSE(player.shows(won.prize));
    room.playUntil(won.winner, won.taken);
    EXPECT_EQ(player.frame(won.balloon), 2);
    EXPECT_TRUE(player.shows(won.prize));
    EXPECT_TRUE(player.shows("board1.stick"));
    room.playMove();
    player.tick(4);
    EXPECT_FALSE(player.shows(won.prize));
  }

  room.playUntil(M, "wantCamera");
  // By the time of the photo all three toys must be back in view, with their centres on the board.
  for (const auto* prize : {"board1.candy", "board1.car", "gift"}) {
    const Point centre = player.clip(prize).bounds().value_or(Rect{}).centre();
    EXPECT_TRUE(player.shows(prize) && player.clip("board").hitTestPoint(centre)) << prize;
  }
  room.playMove();
  player.tap("gift");
  EXPECT_EQ(room.carried(), nullptr) << "nothing is picked up during the photo";
}

TEST(BalloonRoom, PeopleCanBeSetDownOnWhatTheBubbleShows) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(P, "pickUs");
  player.tap("hitJodi1");
  // The drop is aimed at the man himself, and his talking shows that the room has accepted it.
  player.dropOn("man");
  EXPECT_EQ(player.label("man"), "talkAnim");

  room.playUntil(M, "pickMe");
  player.tap("man");
  player.dropOn("board");
  EXPECT_EQ(player.label("man2"), "normal");
}

TEST(BalloonRoom, TheManKeepsTheNoteInHisHandUntilItIsPressed) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(M, "readThis");
  // The place is read now and tapped eight ticks later, so the tap only finds the note if the hand
  // has held it still.
  const Point note = player.clip("man2.note").bounds().value_or(Rect{}).centre();
  player.tick(8);
  player.tap(note);
  EXPECT_EQ(player.frame("popUp"), 2);
}

TEST(BalloonRoom, AGiftPickedUpEarlyIsGuidedToPimsyAndFliesHomeFromAnyoneElse) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(M, "readThis");
  room.playMove();
  player.tap("gift");
  // Though the gift is already carried, the hint hand stays at frame 1 until the bubble can be
  // answered, and only then goes to 19. The glint stays away while the gift is on the pointer.
  EXPECT_EQ(player.frame("hand1"), 1);
  player.waitForLabel("bubbleM", "canAct");
  EXPECT_EQ(player.frame("hand1"), 19);
  EXPECT_FALSE(player.shows("glint"));

  player.dropOn("jake4");
  // Nine ticks are enough for the flight home. After them the glint marks the gift again and the
  // hand is back at its first frame.
  player.tick(9);
  EXPECT_TRUE(player.shows("gift"));
  EXPECT_TRUE(player.shows("glint") && player.clip("gift").hitTestPoint(player.clip("glint").position()));
  EXPECT_EQ(player.frame("hand1"), 1);
  EXPECT_EQ(player.label("man2"), "tense");
}

// A group is lifted wherever a child sees one of them, hair and feet too, and the hint hand taps inside that area.
TEST(BalloonRoom, AGroupToBeLiftedTakesThePressAllOver) {
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  expectAreasTakeTheFigures(room,
                            {
                                {P, "pickUs", "hitJodi1", {"pimsy1", "liam1", "jake1"}},
                                {P, "pickUs1", "hitJodi2", {"pimsy2", "liam2", "jake2"}},
                                {M, "pickAll", "hitJodi4", {"pimsy3", "liam3", "jake3"}},
                            },
                            [&](const Rect& area) {
                              const Clip& hand = player.clip("hand1");
                              // The hand's first child marks where it taps. A hand without
                              // children has no such point, and front() must not be called on it.
                              if (!hand.children().empty()) {
                                EXPECT_TRUE(area.contains(hand.children().front()->position()));
                              }
                            });
}

// From the butterfly to the table everyone speaks, the man's "Make your own!" among them; each box opens large,
// and wholly on the screen.
TEST(BalloonRoom, EachSpeechBoxOpensLargeAndOnTheScreen) {
  constexpr int open = 6;
  constexpr double smallest = 70;
  Player player;
  RoomPlayer room(player, balloonsWalkthrough());
  room.playUntil(M, "wantBand");
  room.playMove();
  std::set<std::string> spoken;
  // The condition does the measuring too: whenever waitUntil() asks, it checks the boxes that are
  // on their open frame at that moment. Measuring after the wait would miss those that have closed
  // by then.
  player.waitUntil("the children to ask for the table", [&] {
    for (const char* name : {"pimsyBox", "jakeBox", "liamBox", "manBox"}) {
      const Clip* box = player.find(name);
      if (box == nullptr || box->currentFrame() != open) continue;
      const Rect drawn = box->bounds().value_or(Rect{});
      EXPECT_GE(std::min(drawn.width(), drawn.height()), smallest) << name;
      // Cutting the box to the screen leaves it unchanged only if no part of it lies outside.
      EXPECT_EQ(drawn.intersected(Duskmoor::area), drawn) << name;
      spoken.insert(name);
    }
    return player.level<Room>().isOpen(P, "pickUs1");
  });
  // Without this, a box that never reached its open frame would pass unmeasured.
  EXPECT_EQ(spoken, (std::set<std::string>{"jakeBox", "liamBox", "manBox", "pimsyBox"}));
}

TEST(BalloonRoom, EveryVoiceAndSoundOfTheStoryIsHeard) {
  Player player;
  RoomPlayer(player, balloonsWalkthrough()).playToLevelUp();
  // The counts are exact, so a sound started twice fails as surely as a missing one. The level-up
  // sound must not have started by the time playToLevelUp() returns.
  player.expectTimesStarted(0, {SOUND_LEVELUP});
  player.expectTimesStarted(1, {SOUND_BLAST, SOUND_DOORCLOSE1, SOUND_NICEKIDS, SOUND_PMIRRORLAUGH, SOUND_JAKEHURRAY,
                                SOUND_LUCKYCHILD, SOUND_CONGRATES, SOUND_CHEER, SOUND_CAMERA, SOUND_ULAUGH});
  player.expectTimesStarted(
      2, {SOUND_PWOWSAY, SOUND_PIMSYOK, SOUND_LIAMOK, SOUND_APPEARS, SOUND_BLOW, SOUND_HURRAY, SOUND_SURPRISE});
  player.expectTimesStarted(3, {SOUND_POP, SOUND_SWISH1});
  player.expectTimesStarted(4, {SOUND_CLAP, SOUND_LAUGH, SOUND_JLAUGH, SOUND_LLAUGH});
}

}  // namespace
}  // namespace duskmoor
