/*
 * Steps clips tick by tick and checks the frames they stand on and the order in which code is
 * called. The actor scene holds a pose, whose states swap one child for another beside a lasting
 * shadow, and a clock that loops over five frames. Scripts, events and tweens write to one log, so
 * its contents show what ran and in what order.
 */
#include "TestMovie.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Timeline = TestMovie;

constexpr const char* actor = R"(
Root:
  - name: pose
    layers: [{name: shadow, use: square, frames: 9}]
    states:
      blank:
      wave: {name: anim, use: square, frames: 3}
      rest: {name: anim, use: ring, frames: 3}
  - {name: clock, frames: 5}
)";

TEST_F(Timeline, AFrameRunsScriptsThenTheFrameEventThenTweens) {
  Clip& root = play(actor);
  // At 20 ticks a second 0.05 seconds is a single tick, so the tween ends in the same tick as the
  // other two.
  stage.tween(root.child("pose"), {.opacity = 0, .seconds = 0.05, .onFinish = logs("tween")});
  root.events().frame.add(this, logs("frame"));
  root.child("clock").addFrameScript(2, logs("script"));
  tick();
  EXPECT_THAT(log, ElementsAre("script", "frame", "tween"));
}

TEST_F(Timeline, AClipThatIsMadeOrSentDuringAStepDoesNotGoOnInIt) {
  Clip& root = play(actor);
  root.child("shadow").addFrameScript(2, [&](Clip&) {
    root.child("pose").gotoAndStop("wave");
    root.child("clock").gotoAndPlay(4);
  });
  tick();
  // Had the new anim or the clock sent to 4 gone on in this step, they would be at 2 and 5.
  EXPECT_EQ(root.child("anim").currentFrame(), 1);
  EXPECT_EQ(root.child("clock").currentFrame(), 4);
  tick(2);
  EXPECT_EQ(root.child("anim").currentFrame(), 3);
  EXPECT_EQ(root.child("clock").currentFrame(), 1) << "it starts over after its last frame";
}

// A loop with no scripts is left off the stage's list, and works out its frame from the ticks that have passed.
TEST_F(Timeline, ALoopThatNobodyWatchesKeepsTimeAndStopsWhereItIsTold) {
  Clip& root = play(actor);
  Clip& clock = root.child("clock");
  tick(7);
  EXPECT_EQ(clock.currentFrame(), 3);

  // clock is a plain reference, so this pointer keeps the clip alive while it has no parent.
  const std::shared_ptr<Clip> kept = clock.shared_from_this();
  clock.removeFromParent();
  tick(4);
  root.addChild(kept);
  EXPECT_EQ(clock.currentFrame(), 3) << "off the stage, it waits";
  tick(3);
  EXPECT_EQ(clock.currentFrame(), 1);

  clock.stop();
  tick(3);
  EXPECT_EQ(clock.currentFrame(), 1);
  clock.play();
  tick();
  EXPECT_EQ(clock.currentFrame(), 2);

  // With a script to run, the clock can no longer be left off the list. It stands on frame 2 and
  // reaches 5 on the third tick.
  clock.addFrameScript(5, logs("five"));
  tick(2);
  EXPECT_TRUE(log.empty());
  tick();
  EXPECT_THAT(log, ElementsAre("five"));
  tick(5);
  EXPECT_THAT(log, ElementsAre("five", "five"));
}

// Layers are looked at only on the frames where the movie changes them, or after code has meddled with them.
TEST_F(Timeline, ALayerComesAndGoesOnItsFramesAndComesBackAfterCodeRemovedIt) {
  Clip& root = play(R"(
Root:
  frames: 6
  layers: [{name: spark, use: square, during: [2, 4]}]
)");
  EXPECT_EQ(root.find("spark"), nullptr);
  tick();
  ASSERT_NE(root.find("spark"), nullptr);
  // The movie itself changes nothing on frame 3; the removal is what gets the layer looked at
  // again there.
  root.child("spark").removeFromParent();
  tick();
  EXPECT_NE(root.find("spark"), nullptr) << "frame 3 shows it again";
  tick();
  EXPECT_NE(root.find("spark"), nullptr);
  tick();
  EXPECT_EQ(root.find("spark"), nullptr) << "frame 5 is past its last";
  tick(3);
  EXPECT_NE(root.find("spark"), nullptr) << "the loop came round to frame 2";
}

TEST_F(Timeline, GoingToAFrameRunsItsScriptsAtOnceAndRestartsOnlyWhatIsNew) {
  Clip& pose = play(actor).child("pose");
  pose.addFrameScript("wave", logs("pose"));
  // The setup runs before the new anim's first frame does, or its script on frame 1 would be
  // missed.
  pose.prepareAnimation("wave", [&](Clip& anim) { anim.addFrameScript(1, logs("anim")); });
  tick();
  pose.gotoAndStop("wave");
  EXPECT_THAT(log, ElementsAre("anim", "pose"));

  tick();
  // Going to the state it is already in neither replays the scripts nor restarts anim.
  pose.gotoAndStop("wave");
  EXPECT_EQ(log.size(), 2);
  EXPECT_EQ(pose.child("anim").currentFrame(), 2);

  pose.gotoAndStop("rest");
  EXPECT_EQ(pose.child("anim").currentFrame(), 1);
  // The shadow belongs to no single state, so it kept its time over two ticks; the new anim shares
  // just the old one's name.
  EXPECT_EQ(pose.child("shadow").currentFrame(), 3);
}

TEST_F(Timeline, AClipRemovedByItsOwnScriptStaysValidAndHearsNoMore) {
  Clip& pose = play(actor).child("pose");
  std::weak_ptr<Clip> gone;
  pose.prepareAnimation("wave", [&](Clip& anim) {
    // Weak, so that the test doesn't keep the clip alive and expired can tell whether anything
    // else does.
    gone = anim.weak_from_this();
    anim.events().frame.add(this, logs("frame"));
    stage.tween(anim, {.opacity = 0, .seconds = 0.05, .onFinish = logs("tween")});
    anim.addFrameScript(2, [&](Clip& self) {
      // This takes self off the stage in mid script. The calls below must still work on it, while
      // the second script, the frame event and the tween due this tick are dropped.
      pose.gotoAndStop("rest");
      log.push_back("still " + self.name());
      self.gotoAndPlay(3);
    });
    anim.addFrameScript(2, logs("second script"));
    anim.addFrameScript(3, logs("later script"));
  });
  pose.gotoAndStop("wave");
  tick(3);
  EXPECT_THAT(log, ElementsAre("still anim"));
  EXPECT_TRUE(gone.expired());
}

TEST_F(Timeline, UnknownNamesAndLabelsAreErrorsThatNameTheClip) {
  Clip& pose = play(actor).child("pose");
  EXPECT_THAT([&] { pose.child("shadow").gotoAndStop("jump"); },
              ThrowsMessage<std::logic_error>(HasSubstr("pose.shadow has no label \"jump\"")));
  EXPECT_THAT([&] { pose.child("hat"); }, ThrowsMessage<std::logic_error>(HasSubstr("no clip hat in \"pose\"")));
  pose.gotoAndStop(-1);
  EXPECT_EQ(pose.currentLabel(), "blank");
}

TEST_F(Timeline, TweensRunOnGameTimeAndGlideBetweenTicks) {
  Clip& box = play("Root: [{name: box, use: square}]").child("box");
  const auto tween = stage.tween(box, {.position = Point{64, 0}, .seconds = 0.4, .onFinish = logs("home")});
  tick(4);
  // Four of eight ticks cover 1 - 0.5 * 0.5 of the way, 48 of 64. A fifth would give 1 - 0.375 *
  // 0.375, or 55, and drawing half way between shows the mean.
  EXPECT_THAT(box.position(), IsAt(48, 0));
  EXPECT_NEAR(stage.draw(0.5).front().matrix.tx, (48 + 55) / 2.0, 0.01);
  tick(4);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_THAT(log, ElementsAre("home"));

  stage.tween(box, {.position = Point{0, 0}, .seconds = 0.5, .ease = Ease::back});
  tick(6);
  EXPECT_LT(box.x(), -5) << "it overshoots";
  tick(4);
  EXPECT_THAT(box.position(), IsAt(0, 0));
}

}  // namespace
}  // namespace duskmoor
