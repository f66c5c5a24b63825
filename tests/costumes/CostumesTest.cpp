/*
 * Plays the costume room along its walkthrough and checks dresses, mirror, close-ups, sounds and
 * score. The seed decides two things: which dress comes first, and whether the lashes or the lips
 * do. Tests that depend on the first fix the seed with one of the two constants, and tests that
 * must see several ways search through seeds until they have them. As in a real game, the story
 * only moves on through moves and ticks, so a test takes it to an order with playUntil() and then
 * checks or departs from the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support/walkthroughs/Costumes.h"

namespace duskmoor {
namespace {

// Seeds on which the lot falls each way.
constexpr std::uint64_t devilFirst = 1;
constexpr std::uint64_t booFirst = 3;

// An order that has not been served is found at the end of the list. So a served one comes before
// it, and if neither has been served the answer is false.
bool comesBefore(const RoomPlayer& room, std::string_view first, std::string_view second) {
  return std::ranges::find(room.served(), first) < std::ranges::find(room.served(), second);
}

TEST(CostumesRoom, EachOfTheFourWaysThroughGivesItsScore) {
  std::set<std::pair<bool, bool>> ways;
  // Two lots with two outcomes each make four ways. The search stops once all are seen, and fails
  // below if 30 seeds do not bring them.
  for (std::uint64_t seed = 1; seed <= 30 && ways.size() < 4; ++seed) {
    SCOPED_TRACE(seed);
    Player player({.seed = seed});
    RoomPlayer room(player, costumesWalkthrough());
    room.finish();

    const bool booCameFirst = comesBefore(room, "P wantBooDress", "P wantTable");
    ways.emplace(booCameFirst, comesBefore(room, "P wantEyeLashes", "P wantLipColor"));
    // Only the dress lot changes the score. The order of lashes and lips must make no difference
    // to it.
    EXPECT_EQ(player.state().scoreArr[9].score, booCameFirst ? 2800 : 3100);
    EXPECT_EQ(player.state().currentLevel, hallwayLevel);
  }
  EXPECT_EQ(ways.size(), 4U);
}

TEST(CostumesRoom, AClumsyChildGetsThroughToo) {
  // The seeds are fixed so that each score belongs to a known lot; they are the same scores that a
  // faultless game gets.
  for (const auto& [seed, score] : {std::pair{devilFirst, 3100}, std::pair{booFirst, 2800}}) {
    Player player({.seed = seed});
    RoomPlayer room(player, costumesWalkthrough(), Manner::clumsy);
    room.playToLevelUp();
    EXPECT_EQ(room.score(), score);
  }
}

TEST(CostumesRoom, WhatTheyWearGoesWithThemAndADressLeavesItsHangerEmpty) {
  struct Look {
    SlotId asker;
    std::string_view order;
    std::map<std::string_view, std::string_view> parts;
    // The one hanger expected at frame 2; the other three dresses must be back at frame 1.
    std::string_view emptyHanger;
  };
  // Stations of a single game, in the order in which the devilFirst lot reaches them, so a row
  // cannot be moved freely. A row names only the parts that matter there. The mouth, for example,
  // is greenLip when the wipes are asked for and fr_normal at the next station, once they have
  // been used.
  const std::vector<Look> looks{
      {P, "wantAngelDevil", {{"pimsy.dressMc", "fr_normal"}, {"pimsy.wingMc", "fr_blank"}}, "devilDressMc"},
      {P, "wantMirror", {{"pimsy.headMc", "fr_AngelBand"}, {"pimsy.leftLegMc", "fr_AngelDevil"}}, "angelDressMc"},
      {L, "wantLiamAkito", {{"pimsy4.wingMc", "fr_angelDevil"}, {"Dpimsy.dressMc", "fr_AngelDevil"}}, "angelDressMc"},
      {P, "wantDevilDress", {{"pimsy2.wigMc", "fr_skeltonLbl"}, {"pimsy2.wingMc", "fr_blank"}}, "skeletonDressMc"},
      {P, "wantWetWipes", {{"pimsy3.mouthMc", "greenLip"}}, "devilDressMc"},
      {P, "backToPlace1", {{"pimsy3.mouthMc", "fr_normal"}}, "devilDressMc"},
      {P, "wantMoveHand", {{"pimsy2.dressMc", "fr_BooDress"}, {"pimsy2.mummyHandMc1", "hideHandLbl"}}, "booDressMc"},
      {L, "wantEars", {{"pimsy3.wigMc", "fr_backWig"}, {"liam3.headLiamMc", "fr_normal"}}, "devilDressMc"},
      {P, "wantHairBand", {{"pimsy3.headMc", "fr_bank"}, {"pimsy3.wigMc", "fr_blank"}}, "devilDressMc"},
      {L, "wantEyeMask1", {{"pimsy3.eyeMaskMc", "fr_eyeMask"}, {"liam3.headLiamMc", "fr_withEars"}}, "devilDressMc"},
  };
  Player player({.seed = devilFirst});
  RoomPlayer room(player, costumesWalkthrough());
  for (const Look& look : looks) {
    SCOPED_TRACE(look.order);
    room.playUntil(look.asker, look.order);
    player.tick(70);  // into the next mood, which is a new puppet
    // Labels are read from the puppet of the new mood, so a costume that was set only on the
    // earlier puppet would fail here.
    for (const auto& [part, label] : look.parts) EXPECT_EQ(player.label(part), label) << part;
    for (const std::string_view dress : {"angelDressMc", "skeletonDressMc", "booDressMc", "devilDressMc"}) {
      EXPECT_EQ(player.frame(dress), dress == look.emptyHanger ? 2 : 1) << dress;
    }
  }
}

TEST(CostumesRoom, TheReflectionKeepsStepWithHerUntilSheLeavesTheMirror) {
  Player player({.seed = devilFirst});
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(P, "wantDevilDress");
  EXPECT_EQ(player.label("pimsy4"), "blank");
  room.playMove();

  // The label alone would accept a reflection that shows the right pose but runs some frames
  // behind, so the frame of the animation inside the pose is compared too.
  const auto moment = [&](std::string_view pose) {
    return std::pair{player.label(pose), player.clip(pose).children().front()->currentFrame()};
  };
  std::set<std::string> seen;
  // The comma notes the current pose before the test for the last one. That is why "sobbing" is in
  // the set below although the loop ends without comparing it.
  while (seen.insert(player.label("pimsy1")), !seen.contains("sobbing")) {
    ASSERT_EQ(moment("pimsy4"), moment("pimsy1"));
    player.tick();
  }
  // Proves that the comparison went through all these moods and did not end early.
  EXPECT_EQ(seen, (std::set<std::string>{"normal", "thumbUpAnim", "lookAtTable", "watch", "tense", "sobbing"}));

  room.playUntil(P, "wantScissor");
  player.waitForLabel("pimsy3", "watch");
  EXPECT_EQ(player.label("pimsy4"), "blank");
}

// His bubble shows the rug before the mirror, and a child may well aim at the mirror itself.
TEST(CostumesRoom, LiamMayBeSetDownOnTheMirrorAsWellAsOnTheRug) {
  Player player;
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(L, "wantLiamAkito");
  player.tap("hitLiamplace1");
  // A point on the mirror, in stage points. The empty hand and his new pose show that he has been
  // set down.
  player.tap({60, 330});
  EXPECT_EQ(room.carried(), nullptr);
  EXPECT_EQ(player.label("liam1"), "thumUp");
}

TEST(CostumesRoom, TheFallenMaskCannotBePickedUpBeforeLiamHasStopped) {
  Player player({.seed = booFirst});
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(L, "wantMask1");
  room.playMove();
  player.waitUntil("the mask to land", [&] { return player.shows("mask1"); });
  // Seeing the mask is not yet being able to take it: it must refuse the press for exactly 7 ticks
  // after it appears.
  EXPECT_EQ(player.waitForSpot("mask1"), 7);
}

TEST(CostumesRoom, TheScissorsMayBeBroughtToTheLashesAsHerBubbleShows) {
  Player player;
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(P, "wantScissor");
  player.tap("hitScissorPlce");
  // Aimed at the lashes that the bubble shows; the cutting animation proves that the drop counted.
  player.tap(player.clip("eyeSlash1").position());
  EXPECT_EQ(player.label("pimsy3"), "scissorAnim");
}

TEST(CostumesRoom, LashesDroppedBeforeTheZoomIsOpenStayOnThePointer) {
  Player player;
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(P, "wantEyeLashes1");
  // Read once and used for both drops, so the only difference between the refused one and the
  // accepted one is whether the zoom has opened.
  const Point eyes = player.clip("hitEyesZoom").position();
  player.tap("hiteyeDropPlace");
  player.tap(eyes);
  EXPECT_NE(room.carried(), nullptr);

  player.waitForLabel("faceZoom", "eyesNormal");
  player.tap(eyes);
  EXPECT_EQ(room.carried(), nullptr);
  // 50 ticks in all from the drop until the close-up has gone.
  EXPECT_EQ(player.waitForLabel("faceZoom", "blank"), 14 + 29 + 7) << "the wrapper, a look at them, and zooming out";
}

TEST(CostumesRoom, TheLipZoomCoversTheRoomAndKeepsTheLastColourChosen) {
  Player player;
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(P, "wantLipColor");
  const int score = room.score();
  player.tap("hitLipColrBox");
  player.waitForLabel("faceZoom", "lipsColoLabel");
  // These props lie under the close-up, and a press must not reach them through it.
  for (const auto* prop : {"bat", "angelDressMc", "headMaskMc"}) EXPECT_FALSE(player.canPress(prop)) << prop;

  // The way back stays shut until a colour has been chosen, so the close-up must still be open
  // after this tap.
  player.tap("faceZoom.btnBack");
  EXPECT_EQ(player.label("faceZoom"), "lipsColoLabel") << "no colour yet";
  // Each press replaces the colour before it, which leaves the last, whiteLip, for the close-up
  // and then for her face in the room.
  for (const auto* colour : {"greenLip", "blackLip", "orangeLip", "yellowLip", "whiteLip"}) {
    room.press(colour);
    EXPECT_EQ(player.label("faceZoom.lip"), colour);
  }
  player.tap("faceZoom.btnBack");
  EXPECT_EQ(player.label("faceZoom.lip"), "whiteLip");

  player.waitForLabel("pimsy3", "hwsLips");
  EXPECT_EQ(player.label("pimsy3.mouthMc"), "whiteLip");
  // Five colours were tried, but the whole visit scores a single 100.
  EXPECT_EQ(room.score(), score + 100);
}

TEST(CostumesRoom, TheLashesStayOnHerOnceTheyAreOnAndShowInTheLipCloseUp) {
  std::set<bool> orders;
  // Looks for one seed of each order. A seed whose order has been seen already is dropped as soon
  // as that is known, and at most 30 are tried.
  for (std::uint64_t seed = 1; seed <= 30 && orders.size() < 2; ++seed) {
    Player player({.seed = seed});
    RoomPlayer room(player, costumesWalkthrough());
    room.playUntil(P, "wantLipColor");
    const bool lashesFirst = comesBefore(room, "P wantEyeLashes", "P wantLipColor");
    if (!orders.insert(lashesFirst).second) continue;
    SCOPED_TRACE(lashesFirst ? "lashes first" : "lips first");
    // If the lashes came first she already wears them when the lips are asked for; otherwise they
    // must be missing both on her and in the close-up.
    const std::string_view before = lashesFirst ? "on" : "off";
    EXPECT_EQ(player.label("pimsy3.lashesMc"), before);

    player.tap("hitLipColrBox");
    player.waitForLabel("faceZoom", "lipsColoLabel");
    EXPECT_EQ(player.label("faceZoom.lashesMc"), before);
    room.press("greenLip");
    player.tap("faceZoom.btnBack");
    // Choosing a colour and going back must not change the lashes while the close-up is still in
    // view.
    EXPECT_EQ(player.label("faceZoom.lashesMc"), before) << "as the close-up goes";

    // Both orders have met again by this point, so the lashes are expected on her whichever came
    // first.
    room.playUntil(L, "wantEars");  // in the head mask
    player.tick(70);
    EXPECT_EQ(player.label("pimsy3.lashesMc"), "on");
  }
  EXPECT_EQ(orders.size(), 2U);
}

TEST(CostumesRoom, TheHairBandWaitsItsTurnAndTheHeadMaskStaysPutDown) {
  Player player;
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(L, "wantEars");
  // The band is in view before its turn, so being shown must not be enough to make it pressable.
  EXPECT_TRUE(player.shows("hairBandMc"));
  EXPECT_FALSE(player.canPress("hairBandMc"));

  room.playUntil(P, "wantHairBand");
  // The mask is back at its first frame, yet must not be taken up a second time.
  EXPECT_EQ(player.frame("headMaskMc"), 1);
  EXPECT_FALSE(player.canPress("headMaskMc"));
}

// Once the dress is on the finger, the ring leaves its hanger for the girl it goes to.
TEST(CostumesRoom, ThePickedDressRingsTheGirlItIsFor) {
  Player player({.seed = devilFirst});
  RoomPlayer room(player, costumesWalkthrough());
  room.playUntil(P, "wantAngelDevil");
  player.tap("angelDressMc");
  // An assertion, since the bounds of the glint are used without a check right after it.
  ASSERT_TRUE(player.shows("glint"));
  const Point ring = player.clip("glint").bounds()->centre();
  EXPECT_TRUE(player.clip("pimsy").bounds()->contains(ring));
  const int score = room.score();
  // Tapping where the ring points must be enough to succeed, which shows in the score one tick
  // later.
  player.tap(ring);
  player.tick();
  EXPECT_GT(room.score(), score);
}

// Whoever is to be picked up is tapped wherever a child sees them, hair and feet too.
TEST(CostumesRoom, ThoseToBeLiftedTakeThePressAllOver) {
  Player player({.seed = devilFirst});
  RoomPlayer room(player, costumesWalkthrough());
  // Each row gives the asker, the order to play to, the area that takes the press, and the figures
  // it has to cover. The rows follow the story of the devilFirst lot.
  expectAreasTakeTheFigures(room, {
                                      {P, "wantFrontPlace", "hitDoorBaby", {"pimsy5", "liam4"}},
                                      {L, "wantLiamAkito", "hitLiamplace1", {"liam"}},
                                      {P, "wantTable", "hitMirrorBaby", {"pimsy1", "liam1"}},
                                      {P, "backToPlace1", "hitBaby3Place", {"pimsy3", "liam3"}},
                                      {P, "wantTable1", "hitMirrorBaby", {"pimsy2", "liam1"}},
                                  });
}

TEST(CostumesRoom, EveryVoiceAndSoundOfTheStoryIsHeard) {
  // The counts below belong to this lot, so the seed is fixed.
  Player player({.seed = devilFirst});
  RoomPlayer(player, costumesWalkthrough()).playToLevelUp();
  player.expectTimesStarted(1, {SOUND_SDOOR, SOUND_PSUPRISE, SOUND_LSCARE1, SOUND_PIMSYSCARE, SOUND_KISS,
                                SOUND_LIAMSORRY, SOUND_PIMSYSORRY, SOUND_PWOWSAY, SOUND_SCISSOR});
  player.expectTimesStarted(2, {SOUND_PMIRRORLAUGH, SOUND_TEASE1, SOUND_LSCARE, SOUND_APPEARS, SOUND_SWISHONE});
  player.expectTimesStarted(3, {SOUND_PSKELETONSCRRY, SOUND_LIPBTNCLKD, SOUND_PIMSYTALK, SOUND_CLAP, SOUND_LLAUGH});
  // For this sound it is enough to have been heard; no number of starts is expected.
  EXPECT_TRUE(player.heard(SOUND_BALL));
}

}  // namespace
}  // namespace duskmoor
