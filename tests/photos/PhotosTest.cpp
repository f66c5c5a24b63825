/*
 * Plays the photo room by its walkthrough and checks both the random draws and the single scenes,
 * from the board and the camera to the collage, the game on the mat and the cookies. The first
 * test runs seed after seed until every possible order has turned up, reading the orders from the
 * list of served moves. The others share one player and one RoomPlayer, which brings the room to a
 * named order before the test presses and drops by hand. Because turns are drawn, tests ask the
 * last served entry whose turn it was and look up that child's clips.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/walkthroughs/Photos.h"

namespace duskmoor {
namespace {

// The slots' letters, in the order in which they were served.
std::string whoAsked(const RoomPlayer& room, std::string_view order) {
  // An entry is the slot's letter, one separating character and the order's name. Four entries for
  // "pickMe" served in the order L, J, P, A give "LJPA".
  std::string askers;
  for (const std::string& served : room.served()) {
    if (served.substr(2) == order) askers += served.front();
  }
  return askers;
}

TEST(PhotosRoomDraws, EveryOrderOfPlacesPropsTurnsAndCookiesScoresFortySuccesses) {
  std::set<std::string> boards;
  std::set<std::string> turns;
  std::set<std::string> props;
  std::set<std::string> cookies;
  // Three friends can be ordered in 6 ways and four children in 24, while the board knows only two
  // orders. If a hundred seeds do not show them all, the comparisons after the loop fail.
  const auto seenAll = [&] {
    return boards.size() == 2 && turns.size() == 6 && props.size() == 24 && cookies.size() == 6;
  };
  for (std::uint64_t seed = 1; seed <= 100 && !seenAll(); ++seed) {
    Player player({.seed = seed});
    Walkthrough walkthrough = photosWalkthrough();
    std::string eaters;
    for (Move& move : walkthrough.moves) {
      if (move.order != "giveCookies") continue;
      // Only the cookie moves are replaced, before the walkthrough is handed over. The new move
      // hands the cookie out as usual and notes the first letter of the eater's clip, such as j
      // for a jas clip.
      move.play = [&eaters](RoomPlayer& room) { eaters += handOutCookie(room).front(); };
    }
    RoomPlayer room(player, walkthrough);
    room.finish();
    cookies.insert(eaters);

    ASSERT_EQ(room.served().size(), 40U);
    EXPECT_EQ(player.state().scoreArr[12].score, 4000);
    EXPECT_EQ(player.state().currentLevel, hallwayLevel);
    boards.insert(whoAsked(room, "pickMe"));
    turns.insert(whoAsked(room, "wantBand"));
    props.insert(whoAsked(room, "wantProp"));
  }
  EXPECT_EQ(boards, (std::set<std::string>{"LAJP", "LJPA"}));
  EXPECT_EQ(turns, (std::set<std::string>{"AJLP", "ALJP", "JALP", "JLAP", "LAJP", "LJAP"}));
  EXPECT_EQ(props.size(), 24U);  // every order of the four
  // The friends in any order, Pimsy last.
  EXPECT_EQ(cookies, (std::set<std::string>{"ajlp", "aljp", "jalp", "jlap", "lajp", "ljap"}));
}

class PhotosRoom : public testing::Test {
 protected:
  Player player;
  RoomPlayer room{player, photosWalkthrough()};
};

TEST_F(PhotosRoom, AClumsyChildGetsThroughToo) {
  // This second RoomPlayer drives the same game as the fixture's own, which makes no move here.
  RoomPlayer clumsy(player, photosWalkthrough(), Manner::clumsy);
  clumsy.playToLevelUp();
  EXPECT_EQ(clumsy.score(), 4000);
  EXPECT_EQ(player.frame("gameBar"), 100);
}

TEST_F(PhotosRoom, LiamsStepOntoTheBoardSetsTheBar) {
  room.playUntil(L, "pickMe");
  room.playMove();
  player.tick(12);
  EXPECT_EQ(player.frame("gameBar"), 7);
}

TEST_F(PhotosRoom, AnUnhurriedChildTakesTheBarAsFarAsItsArtExpects) {
  // Stops one success short of the forty, with a pause of twelve ticks after each. The bar then
  // stands at 48, and only the end of the room takes it to 100.
  for (int success = 1; success < 40; ++success) {
    room.playMove();
    player.tick(12);
  }
  EXPECT_EQ(player.frame("gameBar"), 48);
}

TEST_F(PhotosRoom, TheCameraWaitsPatientlyAndTakesOnePhotoForEachOrder) {
  // Nobody has asked for a photo yet, so the flash stays on its first frame.
  player.tap("camera");
  EXPECT_EQ(player.frame("flashMc"), 1);

  room.playUntil(P, "takePhoto");
  // A long wait that must not upset her, since this order has no hurry.
  player.tick(130);
  EXPECT_EQ(player.label("pimsy2"), "normal");
  player.tap("camera");
  player.tick(3);
  // The second press comes while the first photo is being taken and must not add another. The
  // frame and the score of 600 would both show it.
  player.tap("camera");
  room.playUntil(P, "comeAhead");
  EXPECT_EQ(player.frame("photoMc"), 3);
  EXPECT_EQ(room.score(), 600);

  room.playUntil(P, "wannaGo");
  EXPECT_EQ(player.frame("photoMc"), 5);
  EXPECT_FALSE(player.shows("stand"));
  for (const std::string_view prop : {"prop1", "prop2", "prop3", "prop4"}) {
    // The props stay in the picture but can no longer be taken.
    EXPECT_TRUE(player.shows(prop) && !player.canPress(prop)) << prop;
  }
}

// Nobody else in the room points at these two, so the ring must show them without hiding a face.
TEST_F(PhotosRoom, TheRingOnSomeoneToTapSitsBelowTheFaceAndTakesThePress) {
  for (const auto& [asker, order, pick] : {std::tuple{L, "clickLiam", "liam1"}, {P, "stickPhotos", "pimsy4"}}) {
    room.playUntil(asker, order);
    const Rect ring = *player.clip("glint").bounds();
    const Rect body = *player.clip(pick).bounds();
    // Vertical positions grow downwards, so the ring starts more than 70 units below the top of
    // the body and leaves the face free.
    EXPECT_GT(ring.top, body.top + 70) << order;
    const int score = room.score();
    player.tap(ring.centre());
    player.tick();
    EXPECT_GT(room.score(), score) << order;
  }
}

TEST_F(PhotosRoom, TheGroupComesAheadToTheFixedSpot) {
  room.playUntil(P, "comeAhead");
  const Point faces = player.spot("hitBoard");
  player.tap(faces);
  // The first tap lifts the board and the second tries to put it down on the same point, which is
  // not the spot, so it stays in the hand.
  player.tap(faces);
  EXPECT_NE(room.carried(), nullptr);
  player.tap(Point{500.8, 284});
  EXPECT_EQ(player.label("pimsy3"), "normal");
}

// Each child on the mat is lifted by a press on the face, as by one on the chest.
TEST_F(PhotosRoom, EachChildOnTheMatIsLiftedByTheFace) {
  // For each slot's letter, the figure to lift and the place to drop it.
  const std::map<char, std::pair<std::string_view, std::string_view>> mat{{P, {"pimsy6", "hitPimsyNew"}},
                                                                          {J, {"jas6", "hitJasNew"}},
                                                                          {L, {"liam6", "hitLiamNew"}},
                                                                          {A, {"akito6", "hitAkitoNew"}}};
  room.playUntil(P, "pickUs");
  room.playMove();
  for (std::size_t turn = 0; turn < mat.size(); ++turn) {
    // A turn on the mat takes three moves. Two are played here, and the third, the lift and the
    // drop, is made by hand below.
    room.playMove();
    room.playMove();
    const auto& [figure, line] = mat.at(room.served().back().front());
    ASSERT_TRUE(room.hasNextMove());
    const Rect drawn = *player.clip(figure).bounds();
    // A fifth of the way down the figure: one drawn from 100 to 200 is pressed at 120.
    player.tap(Point{drawn.centre().x, drawn.top + 0.2 * (drawn.bottom - drawn.top)});
    ASSERT_NE(room.carried(), nullptr) << figure;
    player.dropOn(line);
  }
  EXPECT_EQ(player.label("pimsy5"), "talkAnim1");
}

TEST_F(PhotosRoom, TheCollageGoesFromSheetToWall) {
  room.playUntil(P, "wantPhoto");
  player.tap("photoMc");
  // The miss leaves the photos in the hand, so the next drop needs no new press.
  room.dropWrongly();
  EXPECT_EQ(player.frame("photoMc"), 6);
  player.dropOn("pimsy4");

  // The sheet, taken early, is wanted by the time the bubble opens.
  player.tap("colag");
  room.playUntil(P, "takeColag");
  EXPECT_EQ(player.frame("photoMc"), 5);
  EXPECT_EQ(player.frame("hand1"), 15);
  player.dropOn("hitColag");
  EXPECT_TRUE(player.shows("colag1"));

  room.playUntil(P, "stickPhotos");
  EXPECT_EQ(player.frame("colag1"), 3);
  EXPECT_TRUE(player.shows("glue1"));
  // While the photos are wanted, the sheet on the mat cannot be lifted.
  player.tap("colag1");
  EXPECT_EQ(room.carried(), nullptr);

  room.playUntil(J, "stickColag");
  EXPECT_EQ(player.frame("colag1"), 4);
  EXPECT_FALSE(player.shows("photoMc") || player.shows("colag2"));
  room.playUntil(J, "takeMeFront");
  EXPECT_TRUE(player.shows("colag2"));
  EXPECT_FALSE(player.shows("colag1"));
}

TEST_F(PhotosRoom, PimsyAndHerCraftMatTakeEachOthersDrops) {
  room.playUntil(P, "takeColag");
  // The face is 80 units above her clip's own position. The sheet is meant for the mat, but a drop
  // on her counts too.
  const Point face = player.clip("pimsy4").position() + Point{0, -80};
  player.tap("colag");
  player.tap(face);
  EXPECT_TRUE(player.shows("colag1"));

  room.playUntil(P, "wantGlue");
  player.tap("glue1");
  // The other way round: the glue is meant for her, and the mat takes it on her behalf.
  player.tap(player.clip("colag1").position() + Point{-30, 15});
  EXPECT_EQ(player.label("pimsy4"), "glueAnim");
}

TEST_F(PhotosRoom, TheBubbleShowsWhoseCookieIsNext) {
  room.playUntil(P, "giveCookies");
  for (int cookie = 1; cookie <= 4; ++cookie) {
    player.tick(2);
    const std::string eater(player.label("bubbleP.eater"));
    player.carry("cookies", eater);
    EXPECT_EQ(player.label(eater), "eatAnim") << "cookie " << cookie;
  }
  EXPECT_FALSE(player.canPress("cookies"));
}

TEST_F(PhotosRoom, EachFriendMissesInAPlaceOfTheirOwnAndPimsysBowStays) {
  struct Miss {
    std::string_view pose;
    int bowFrame;
    Voice voice;
  };
  const std::map<char, Miss> misses{
      {J, {"jas6", 3, jasmineVoice}}, {A, {"akito6", 4, akitoVoice}}, {L, {"liam6", 5, liamVoice}}};
  room.playUntil(P, "pickUs");
  room.playMove();
  for (std::size_t turn = 0; turn < misses.size(); ++turn) {
    room.playMove();
    // The bow and the band are back on their first frames at every turn, so one friend's miss
    // leaves no trace for the next.
    EXPECT_EQ(player.frame("applyBow"), 1);
    EXPECT_EQ(player.frame("band"), 1);
    room.playMove();
    const Miss& miss = misses.at(room.served().back().front());
    player.waitForLabel(miss.pose, "lookSkel");
    player.tick(2);
    EXPECT_EQ(player.frame("applyBow"), miss.bowFrame);
    EXPECT_TRUE(player.isPlaying(miss.voice.tense));
    // Everyone laughs except the one who missed. Both references point into the same map, so
    // comparing addresses finds that child.
    for (const auto& [slot, other] : misses) EXPECT_EQ(player.isPlaying(other.voice.laugh), &other != &miss) << slot;
    room.playMove();
  }

  room.playUntil(P, "dropCookies");
  // Pimsy's own turn is over, and the band now stays where she put it.
  player.tap("band");
  EXPECT_EQ(room.carried(), nullptr);
  EXPECT_EQ(player.frame("band"), 2);
  EXPECT_EQ(player.frame("applyBow"), 2);
}

TEST_F(PhotosRoom, ACookieForTheWrongChildGoesBackAndPimsyEatsLast) {
  room.playUntil(P, "giveCookies");
  player.carry("cookies", "pimsy4");
  // Time for the refused cookie to go back. Frame 1 means that none is missing from the plate.
  player.tick(9);
  EXPECT_EQ(player.frame("cookies"), 1);
  EXPECT_EQ(player.label("pimsy4"), "tense");

  room.playMove();
  EXPECT_EQ(player.label("pimsy4"), "normal");
  // The 60 ticks count from the friend's cookie and not from her earlier mood.
  EXPECT_EQ(player.waitForLabel("pimsy4", "watch"), 60) << "her clock starts afresh";

  for (int cookie = 2; cookie <= 4; ++cookie) room.playMove();
  EXPECT_EQ(player.label("pimsy4"), "eatAnim");
  EXPECT_EQ(player.frame("cookies"), 5);
  // All four cookies are gone, so the plate gives nothing more.
  player.tap("pop1");
  EXPECT_EQ(room.carried(), nullptr);
}

TEST_F(PhotosRoom, EveryVoiceAndSoundOfTheStoryIsHeard) {
  room.playToLevelUp();
  player.expectTimesStarted(1,
                            {SOUND_PIMSYOK, SOUND_ALLWOW, SOUND_LIAMNICE, SOUND_JASNICE, SOUND_HURRAY, SOUND_LEVELUP});
  player.expectTimesStarted(2, {SOUND_CAMERA, SOUND_GLUE, SOUND_EAT});
  player.expectTimesStarted(3, {SOUND_LLAUGH, SOUND_PIMSYTALK});
  player.expectTimesStarted(4, {SOUND_CLAP, SOUND_JSLAUGH});
  player.expectTimesStarted(5, {SOUND_ALAUGH});
  player.expectTimesStarted(8, {SOUND_LAUGH});
}

}  // namespace
}  // namespace duskmoor
