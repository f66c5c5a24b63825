// Pimsy ties a ribbon to her balloon and draws its face.
#include <algorithm>

#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {
namespace {

// This many pen moves take the ink this many frames on.
constexpr int inkStep = 5;

}  // namespace

// The ribbon's beat only starts ribbonAnim. That clip hands over to dropAnim, whose frame 6 calls
// dropDone, and dropDone then opens wantPen.
void Step8_Duskmoor::drawingWishes() {
  give({.asker = P, .order = "wantRibbon", .pick = "ribbon", .dropOn = "pimsy3.hit"}, poses("pimsy3", "ribbonAnim"));
  tap({.asker = P, .order = "wantPen", .pick = "pen", .scores = false}, &Self::penTaken);
}

void Step8_Duskmoor::dropDone() {
  show({"baloon2"});
  pose("pimsy3", "normal");
  order(P, "wantPen");
}

void Step8_Duskmoor::penTaken() {
  pose("pen", 2);
  hold("fr_pen");
  playEffects("click");
  pose("pimsy3", "normal");
  pose("baloon2", 2);
}

// Runs at frame 5 of baloon2's pose 2, which penTaken starts. The zones take presses from here
// until faceDrawn sets them back to none.
void Step8_Duskmoor::fillColors() {
  for (const DrawingZone& zone : zones_) child(zone.hit).setPresses(Presses::whole);
  orderByHand(P, "fillEyeNose");
}

void Step8_Duskmoor::onStroke(const PointerEvent& event) {
  if (!event.buttonDown || !isOpen(P, "fillEyeNose")) return;
  for (DrawingZone& zone : zones_) {
    // The name test comes first, so a move over one zone never counts for another. With inkStep at
    // 5, moves 1 to 4 only raise loopCnt; the fifth resets it and takes that zone's ink 5 frames
    // on.
    if (event.target.name() != zone.hit || ++zone.loopCnt < inkStep) continue;
    zone.loopCnt = 0;
    Clip& ink = child(zone.ink);
    ink.gotoAndStop(ink.currentFrame() + inkStep);
  }
  const auto isDrawn = [this](const DrawingZone& zone) { return child(zone.ink).currentLabel() == "end"; };
  if (std::ranges::all_of(zones_, isDrawn)) faceDrawn();
}

void Step8_Duskmoor::faceDrawn() {
  hands().removeDragObject();
  pose("pen", 1);
  pose("baloon2", 3);
  for (const DrawingZone& zone : zones_) child(zone.hit).setPresses(Presses::none);
  // fillEyeNose was opened by orderByHand and has no entry in drawingWishes, so it is closed here.
  // From then on the isOpen test in onStroke turns further pen moves away.
  closeOrder(P);
  updateScoreBar();
  pose("pimsy3", "hurrayAnim");
  playEffects("hurray");
}

void Step8_Duskmoor::hurrayDone() {
  stopSound(SOUND_HURRAY);
  pose({"pimsy3", "liam3", "jake3"}, "normal");
  show({"baloon1", "baloon3"});
  pose("man1", "comeAnim");
  playEffects("appear");
}

}  // namespace duskmoor
