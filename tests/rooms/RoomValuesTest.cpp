// The ways in which a room may differ from the tattoo room, tried out on its scenery.
#include <gtest/gtest.h>

#include "levels/rooms/Cast.h"
#include "levels/rooms/Room.h"
#include "support/Player.h"

namespace duskmoor {
namespace {

// A room with no story of its own, which makes the building blocks of Room public so that each
// test can set up its own orders.
class BareRoom : public Room {
 public:
  BareRoom(Duskmoor& document, RoomValues values) : Room(document, std::move(values)) {}

  using Room::closingLaugh, Room::enter, Room::laugh, Room::slot;
  using Room::fetch, Room::give, Room::order, Room::orderByHand, Room::rub, Room::tap;

 private:
  // P starts out as pimsy8. Anyone else has to be entered by the test.
  void setScreen() override {
    blank({"pimsy4", "liam4", "jake5"});
    enter(P, "pimsy8");
  }
};

class RoomValuesTest : public testing::Test {
 protected:
  // The room takes its values when the level opens, so a test must change them before calling
  // this.
  BareRoom& open() {
    player.openLevel(7);
    return player.level<BareRoom>();
  }

  int score() {
    // The tick brings the score text up to date, so reading the score also moves the game on by
    // one tick.
    player.tick();
    return std::stoi(player.clip("scoreText").text());
  }

  void dropWrongly() {
    player.tap(Point{2, 478});
    // The 8 ticks of the flight home, after which presses count again.
    player.tick(8);
  }

  RoomValues values{
      .symbol = "Step7_Duskmoor",
      .levelTime = 100,
      .cast = {cast::pimsy, cast::liam},
      .props = {{"scissor"}},
  };
  // The factory reads values through this at each opening, and gives a BareRoom for any level
  // number.
  Player player{{.levels = [this](int, Duskmoor& document) { return std::make_shared<BareRoom>(document, values); }}};
};

TEST_F(RoomValuesTest, AStandGoesOnAFrameForEachThingTakenUntilItIsEmpty) {
  values.props = {{.name = "bag", .stand = true, .emptyFrame = 2}};
  BareRoom& room = open();
  room.give({.asker = P, .order = "wantBag", .pick = "bag"}, {});

  player.tap("bag");
  // Taking the last bag shows the empty frame, but the stand itself stays, unlike a prop that
  // leaves its place.
  EXPECT_EQ(player.frame("bag"), 2);
  EXPECT_TRUE(player.shows("bag"));
  dropWrongly();
  EXPECT_EQ(player.frame("bag"), 1);

  // An order opened by hand can be served at once, while one made with order must wait for its
  // bubble.
  room.orderByHand(P, "wantBag");
  player.carry("bag", "pimsy8");
  player.tap("bag");
  // The stand is empty now, so the press picks up nothing.
  EXPECT_EQ(room.dragObject(), nullptr);
  EXPECT_EQ(score(), 100);
}

TEST_F(RoomValuesTest, TheHintHandShowsWhereAWantedPropGoesForAsLongAsItIsCarried) {
  BareRoom& room = open();
  room.give({.asker = P, .order = "wantScissor", .pick = "scissor", .dropOn = "hitJake", .hand = 5}, {});
  room.order(P, "wantScissor");

  player.tap("scissor");
  // Carrying the scissors is not enough: the hand keeps to frame 1 until the order is open as
  // well.
  EXPECT_EQ(player.frame("hand1"), 1);
  player.waitForLabel("bubbleP", "canAct");
  EXPECT_EQ(player.frame("hand1"), 5);
  dropWrongly();
  EXPECT_EQ(player.frame("hand1"), 1);
  // The place for the drop takes presses only while the wanted prop is being carried.
  EXPECT_FALSE(player.canPress("hitJake"));
  player.tap("scissor");
  EXPECT_EQ(player.frame("hand1"), 5);
}

TEST_F(RoomValuesTest, APropLeavesAnothersHintHandAlone) {
  BareRoom& room = open();
  room.give({.asker = P, .order = "wantScissor", .pick = "scissor"}, {});
  room.fetch({.asker = L, .order = "wantBook", .pick = "hitBook", .point = 17}, {});
  room.orderByHand(P, "wantScissor");
  room.orderByHand(L, "wantBook");
  player.tap("scissor");
  dropWrongly();
  // The scissors have no hand frame of their own, so picking them up and dropping them must leave
  // frame 17 of the other order.
  EXPECT_EQ(player.frame("hand1"), 17);
}

TEST_F(RoomValuesTest, TwoWhoWantOnePropAreHeardInTheCastsOrderAndEitherMayHaveIt) {
  BareRoom& room = open();
  room.enter(L, "liam4");
  for (const SlotId who : {P, L}) {
    room.give({.asker = who, .order = "wantScissor", .pick = "scissor"}, {});
    room.orderByHand(who, "wantScissor");
  }
  player.forgetSounds();
  player.waitForLabel("liam4", "watch");
  // Both moods change on the same tick, and the sounds follow the cast, Pimsy before Liam.
  EXPECT_EQ(player.started(), (std::vector<std::string>{"WatchSound", "WatchSoundLiam"}));

  player.carry("scissor", "liam4");
  // The drop serves the one it lands on. The other's order for the same prop stays open.
  EXPECT_TRUE(room.isOpen(P, "wantScissor"));
  EXPECT_FALSE(room.isOpen(L, "wantScissor"));
}

TEST_F(RoomValuesTest, OneWithNoPoseCanJoinALaughWhichThenEndsForAll) {
  BareRoom& room = open();
  room.laugh({"laugh"}, {});
  player.tick(5);
  room.laugh({"laughL"}, {});
  player.tick(2);
  EXPECT_TRUE(player.isPlaying(SOUND_LLAUGH));
  // 5, 2 and 13 ticks make 20 since the first laugh began. The one who joined at tick 5 does not
  // lengthen it.
  player.tick(13);
  EXPECT_FALSE(player.isPlaying(SOUND_LAUGH));
}

TEST_F(RoomValuesTest, ARubTakesItsNumberOfMovesAndAPatientChildStaysCalm) {
  BareRoom& room = open();
  room.rub({.asker = P, .order = "moveHand", .pick = "hitJake", .moves = 10, .patient = true}, {});
  room.orderByHand(P, "moveHand");
  // Well past the 60 ticks after which a child who is not patient changes mood.
  player.tick(100);
  EXPECT_EQ(player.label("pimsy8"), "normal");

  const Point spot = player.spot("hitJake");
  for (int move = 1; move <= 10; ++move) {
    // Read before each move, so the ten hovers are ten separate moves with a tick between them,
    // and nothing is scored before the tenth.
    EXPECT_EQ(score(), 0);
    player.hover(spot + Point{static_cast<double>(move), 0});
  }
  EXPECT_EQ(score(), 100);
}

TEST_F(RoomValuesTest, AKeptOrderIsServedAgainAndAJumpingBarDoesNotFill) {
  values.barJump = 3;
  BareRoom& room = open();
  room.tap({.asker = P, .order = "more", .pick = "hitJake", .keepsOrder = true}, {});
  room.orderByHand(P, "more");
  player.tap("hitJake");
  player.tap("hitJake");
  // Long enough for a filling bar to gain three frames, at one every eight ticks.
  player.tick(30);
  EXPECT_EQ(score(), 200);
  EXPECT_EQ(player.frame("gameBar"), 7);
}

TEST_F(RoomValuesTest, AMirrorImageTakesTheSameMoodSteps) {
  BareRoom& room = open();
  // The mood keeps a pointer to the other clip, which belongs to the level and not to the mood.
  room.slot(P).mood.mirror = &player.clip("pimsy1");
  // Starts the waiting without any order, as the moods are all that is tested here.
  room.slot(P).mood.startClock();
  player.waitForLabel("pimsy8", "tense");
  EXPECT_EQ(player.label("pimsy1"), "tense");
}

TEST_F(RoomValuesTest, ANameThatTheArtLacksIsRefusedBeforeAnyoneWishesForIt) {
  BareRoom& room = open();
  // Each wish goes wrong in one place: the thing to press, the place for the drop, the picture
  // carried, a frame past the end, and a label that does not exist.
  for (const Wish& misspelt : {
           Wish{.pick = "hitBok"},
           Wish{.pick = "hitBook", .dropOn = "hitJak"},
           Wish{.pick = "hitBook", .shows = "fr_bok"},
           Wish{.pick = "hitBook", .point = 99},
           Wish{.pick = "hitBook", .hand = "nowhere"},
       }) {
    EXPECT_THROW(room.fetch(misspelt, {}), std::logic_error);
  }
  values.props = {{"spider"}};
  // A prop is checked when the room is built, before any wish names it.
  EXPECT_THROW(BareRoom(player.document(), values), std::logic_error) << "there is no picture of it being carried";
}

TEST_F(RoomValuesTest, ThePauseButtonMayNeedEmptyHands) {
  open();
  player.tap("scissor");
  // The press on pause sends the scissors home instead. The second press, with empty hands, does
  // pause the game.
  player.tap("btnPause");
  EXPECT_FALSE(player.state().Paused);
  player.tick(8);
  player.tap("btnPause");
  EXPECT_TRUE(player.state().Paused);
  EXPECT_EQ(player.frame("btnPause"), 2);
}

TEST_F(RoomValuesTest, TheLastRoomWinsTheGame) {
  // Set before open(), as the room takes a copy of the values.
  values.levelUpSound = false;
  values.winsGame = true;
  open().closingLaugh({"laugh"});
  EXPECT_FALSE(player.canPress("btnPause"));
  // The panel comes up when the 20 ticks of the laugh are over, and needs the next three ticks
  // before its button works.
  EXPECT_EQ(player.waitUntil("the panel", [&] { return player.state().isLevelUp; }), 20);
  player.tick(3);
  player.tap("btnNext");
  EXPECT_EQ(player.screen(), "win");
  EXPECT_FALSE(player.heard(SOUND_LEVELUP));
}

}  // namespace
}  // namespace duskmoor
