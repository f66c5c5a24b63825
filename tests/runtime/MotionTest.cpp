/*
 * Plays a small jointed puppet and checks where its parts lie once keyed motions, limbs, states
 * and flips have acted on it. playPuppet puts the puppet and its motions ahead of a test's own
 * Root, which then picks what to use. Ticks move the clip on, and centreOf or the draw list tells
 * the outcome.
 */
#include "TestMovie.h"

namespace duskmoor {
namespace {

class Motions : public TestMovie {
 protected:
  Clip& playPuppet(const std::string& root) {
    return play(R"(
puppet:
  limbs: [{upper: arm, lower: forearm, target: hand, lengths: [25, 25], elbow: [0, 1]}]
  layers:
    - {name: arm, use: square}
    - {name: forearm, use: square}
    - {name: hand, use: square, at: [30, 0]}
    - {name: mouth, states: {shut: , open: }}
motions:
  reach: {frames: 11, ease: linear, hand: {at: {1: rest, 11: [130, 0]}}, mouth: {show: {6: open}}}
  bob: {frames: 4, loop: true, ease: linear, hand: {move: {1: [0, 0], 3: [0, 8]}}}
Root: )" + root);
  }

  Point centreOf(const char* name) const { return stage.root()->child(name).bounds()->centre(); }
};

TEST_F(Motions, KeysAreSampledBetweenTicksWithoutChangingAnything) {
  play("Root: {frames: 11, layers: [{name: box, use: square, at: {1: [0, 0], 11 linear: [100, 0]}}]}");
  tick(2);
  EXPECT_NEAR(stage.draw(0.5).front().matrix.tx, 25, 0.01);
  EXPECT_THAT(centreOf("box"), IsAt(20, 0));
}

TEST_F(Motions, AMotionStretchesToItsScriptAndALoopRepeatsInIt) {
  Clip& root = playPuppet("{use: puppet, motion: [reach, bob]}");
  root.stretchTo(21);
  tick(9);
  // Stretched from 11 frames to 21, reach runs at half speed: nine ticks lead to its own frame
  // 5.5, just short of the mouth's key at 6.
  EXPECT_EQ(root.child("mouth").currentLabel(), "shut");
  tick();
  EXPECT_EQ(root.child("mouth").currentLabel(), "open");
  // Five bobs of 4.2 frames fill the 21; ten frames in is 1.52 frames into the third, and 8 * 1.52
  // / 2 gives 6.1.
  EXPECT_THAT(centreOf("hand"), IsAt(80, 6.1)) << "half way, and near the top of the third of five bobs";
  tick(11);
  EXPECT_EQ(root.child("mouth").currentLabel(), "shut");
}

TEST_F(Motions, ALimbBendsToANearTargetAndStretchesToAFarOne) {
  playPuppet("{use: puppet, motion: reach, attach: {hand: {name: toy, use: square, at: [0, -5]}}}");
  EXPECT_THAT(centreOf("forearm"), IsAt(15, 20));
  tick(10);
  // The target at 130 is beyond the two lengths of 25, so both halves stretch and the joint lies
  // midway.
  EXPECT_THAT(centreOf("forearm"), IsAt(65, 0));
  EXPECT_THAT(centreOf("toy"), IsAt(130, -5));
}

TEST_F(Motions, ANewStateStartsFromTheOldPose) {
  Clip& root = playPuppet(R"(
  states:
    far: {use: puppet, motion: {hand: {at: [100, 0]}}}
    near: {use: puppet, motion: {hand: {at: [20, 0]}}})");
  root.gotoAndStop("near");
  EXPECT_THAT(centreOf("hand"), IsAt(100, 0));
  tick(4);
  EXPECT_THAT(centreOf("hand"), IsAt(20, 0));
}

TEST_F(Motions, AnUprightPictureMovesWithAFlippedParentButIsNotMirrored) {
  play("Root: [{scale: [-1, 1], layers: [{use: square, at: [30, 0], upright: true}, ring]}]");
  const DrawList sprites = stage.draw();
  EXPECT_EQ(sprites[0].matrix.tx, -30);
  EXPECT_EQ(sprites[0].matrix.a, 1);
  EXPECT_EQ(sprites[1].matrix.a, -1);
}

}  // namespace
}  // namespace duskmoor
