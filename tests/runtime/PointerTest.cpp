/*
 * Sends pointer positions, presses and drags to a stage and checks which clip answers. The fixture
 * builds one scene for the tests: a floor under a ring, a toy with a knob of its own, a turned
 * plank and a cropped window. Clips are told apart by name, and what handlers hear goes to the
 * shared log in the order it happens.
 */
#include "TestMovie.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

class Pointer : public TestMovie {
 protected:
  std::string nameAt(Point point) const {
    const Clip* clip = stage.clipAt(point);
    return clip != nullptr ? clip->name() : "nothing";
  }

  Clip& root = play(R"(
Root:
  - {name: floor, area: [1000, 1000]}
  - {name: hoop, use: ring, at: [100, 100]}
  - {name: toy, at: [200, 100], layers: [square, {name: knob, use: square, at: [30, 0]}]}
  - {name: plank, use: square, at: [300, 100], scale: [-4, 0.5], angle: 90}
  - {name: window, use: square, at: [400, 100], crop: [0, -10, 10, 20]}
)");
};

TEST_F(Pointer, PicksByDrawnShape) {
  // The hoop's stroke covers 16 to 24 from its centre, so 20 out is a hit, while the hole and the
  // corner 31 out are not. The plank's 80 by 10 is turned upright and spans 60 to 140 down but
  // just 295 to 305 across. The crop keeps the window's right half, from 400 to 410.
  for (const auto& [point, name] : std::vector<std::pair<Point, std::string>>{
           {{80, 100}, "hoop"},
           {{100, 80}, "hoop"},
           {{100, 100}, "floor"},
           {{78, 78}, "floor"},
           {{300, 135}, "plank"},
           {{310, 100}, "floor"},
           {{405, 100}, "window"},
           {{395, 100}, "floor"},
           {{600, 100}, "nothing"},
       }) {
    EXPECT_EQ(nameAt(point), name) << point.x << ", " << point.y;
  }
  EXPECT_TRUE(root.child("hoop").hitTestPoint({78, 78})) << "drops go by the box";
  root.child("hoop").setVisible(false);
  EXPECT_EQ(nameAt({80, 100}), "floor");
  EXPECT_FALSE(root.child("hoop").bounds());
}

TEST_F(Pointer, TheTwoSwitchesDecideWhoTakesAPress) {
  for (const auto& [presses, body, knob] : {std::tuple{Presses::all, "toy", "knob"},
                                            {Presses::whole, "toy", "toy"},
                                            {Presses::children, "floor", "knob"},
                                            {Presses::none, "floor", "floor"}}) {
    root.child("toy").setPresses(presses);
    EXPECT_EQ(nameAt({200, 100}), body);
    EXPECT_EQ(nameAt({230, 100}), knob);
  }
}

TEST_F(Pointer, DrawingOrderDecidesBetweenOverlappingClips) {
  root.child("floor").raise();
  EXPECT_EQ(nameAt({200, 100}), "floor");
  // The two trade places in the drawing order, so the floor drops to the toy's old place, which is
  // still above the hoop.
  root.child("floor").swapWith(root.child("toy"));
  EXPECT_EQ(nameAt({200, 100}), "toy");
  EXPECT_EQ(nameAt({80, 100}), "floor");
}

TEST_F(Pointer, EventsBubbleAndAClickNeedsPressAndReleaseOnOneClip) {
  const auto logsTarget = [&](const std::string& what) {
    return [this, what](const PointerEvent& event) { log.push_back(what + " " + event.target.name()); };
  };
  root.child("toy").events().down.add(this, logsTarget("toy hears down"));
  root.events().down.add(this, logsTarget("down"));
  root.events().move.add(this, logsTarget("move"));
  root.events().out.add(this, logsTarget("out"));
  root.events().up.add(this, logsTarget("up"));
  root.events().click.add(this, logsTarget("click"));

  stage.pointerDown({230, 100});
  stage.pointerUp({231, 100});
  EXPECT_THAT(log, ElementsAre("toy hears down knob", "down knob", "up knob", "click knob"));
  log.clear();
  // No move came in between, so the press itself first tells the knob that the pointer left. The
  // release then falls on the toy, not the hoop, and no click follows.
  stage.pointerDown({80, 100});
  stage.pointerMove({200, 100});
  stage.pointerUp({200, 100});
  EXPECT_THAT(log, ElementsAre("out knob", "down hoop", "out hoop", "move toy", "up toy"));
}

TEST_F(Pointer, HandlersRegisterOnceAndCanBeRemovedWhileRunning) {
  auto& down = root.events().down;
  down.add(this, [&](const PointerEvent&) {
    down.remove(this);
    down.remove(&log);
    log.emplace_back("first");
  });
  // The owner this already has a handler here, so a second one is not taken on.
  down.add(this, logs("twice"));
  down.add(&log, logs("removed"));
  down.add(&stage, logs("last"));
  stage.pointerDown({0, 0});
  stage.pointerDown({0, 0});
  EXPECT_THAT(log, ElementsAre("first", "last", "last"));
}

TEST_F(Pointer, ADraggedClipIsOnThePressBeforeThePressIsHandled) {
  Clip& hoop = root.child("hoop");
  root.events().down.add(this, [&](const PointerEvent&) { hoop.stopDrag(); });
  hoop.startDrag();
  stage.pointerDown({40, 50});
  stage.pointerMove({90, 90});
  // The press carried the hoop to 40, 50 before the handler ended the drag, so the later move
  // leaves it there.
  EXPECT_THAT(hoop.position(), IsAt(40, 50));
}

TEST_F(Pointer, AClipKeptOnTheStageIsDraggedInFromTheEdges) {
  Clip& hoop = root.child("hoop");
  Clip& knob = root.child("toy").child("knob");
  Clip& plank = root.child("plank");
  hoop.startDrag(Clip::DragLimit::stage);
  knob.startDrag(Clip::DragLimit::stage);
  plank.startDrag();
  stage.pointerMove({5, 470});
  // The ring reaches 24 from its centre, so it is held at 24, 456 instead of following the pointer
  // to 5, 470.
  EXPECT_EQ(hoop.bounds()->left, 0);
  EXPECT_EQ(hoop.bounds()->bottom, 480);
  // Held 10 from the edges, the knob is at 10, 470 on the stage; less the toy's 200, 100 that is
  // -190, 370.
  EXPECT_THAT(knob.position(), IsAt(-190, 370)) << "in the toy's own points";
  EXPECT_THAT(plank.position(), IsAt(5, 470));
  stage.pointerMove({400, 240});
  EXPECT_THAT(hoop.position(), IsAt(400, 240));
}

TEST_F(Pointer, ASnapshotKeepsItsPictureAndCoversWhatLiesBeneath) {
  const auto still = root.child("toy").snapshot({0, 0, 250, 480});
  still->setName("still");
  root.addChild(still);
  root.child("toy").setX(0);
  // The picture was taken with the knob at 200 + 30; moving the toy afterwards doesn't reach it.
  EXPECT_EQ(stage.draw().back().matrix.tx, 230);
  // Its empty parts take the pointer too, out to its right edge at 250.
  EXPECT_EQ(nameAt({80, 100}), "still");
  EXPECT_EQ(nameAt({300, 100}), "plank");
}

}  // namespace
}  // namespace duskmoor
