#include "levels/Hands.h"

#include <algorithm>
#include <utility>

#include "frame/Duskmoor.h"
#include "frame/PointerHand.h"
#include "runtime/Stage.h"

namespace duskmoor {

Hands::Hands(Clip& level, double parkX)
    : hand1_(level.child("hand1")),
      bigHand_(level.child("bigHand")),
      soundPannel_(level.child("soundPannel")),
      glint_(level.find("glint")),
      parkX_(parkX) {
  level.addChildAtBottom(level.library().make("Anywhere"));
  hand1_.setPresses(Presses::none);
  stopPointing();
  park(bigHand_);
}

namespace {

bool pressReaches(const Clip& thing, Point point) {
  for (const Clip* pressed = thing.stage().clipAt(point); pressed != nullptr; pressed = pressed->parent()) {
    if (pressed == &thing) return true;
  }
  return false;
}

}  // namespace

void Hands::mark(const Clip& thing) {
  const std::optional<Rect> box = thing.bounds();
  if (glint_ == nullptr || !box) return;
  constexpr double ringSize = 96;
  Point centre = box->centre();
  double size = ringSize;
  // Someone taller than the ring gets a small one on the chest, below the face, and as low there as a press
  // reaches them, since a table may stand in front.
  if (box->height() > 1.25 * ringSize) {
    constexpr double headHeight = 78;  // the cast's, who all stand at one scale
    size = 44;
    const double chin = box->top + headHeight;
    centre.y = chin + size / 2;
    while (centre.y > chin && !pressReaches(thing, centre)) centre.y -= 2;
  }
  // Near an edge of the screen the ring shrinks, so that all of it shows, with a margin.
  constexpr double margin = 14;
  const Rect& screen = Duskmoor::area;
  const double room =
      std::min({centre.x - screen.left, screen.right - centre.x, centre.y - screen.top, screen.bottom - centre.y}) -
      margin;
  size = std::clamp(2 * room, 44.0, size);
  Placement& ring = glint_->placement();
  ring.scaleX = ring.scaleY = size / ringSize;
  ring.x = centre.x;
  ring.y = centre.y;
  glint_->setVisible(true);
}

void Hands::unmark() {
  if (glint_ != nullptr) glint_->setVisible(false);
}

void Hands::stopPointing() {
  unmark();
  point(hand1_.hasLabel("blank") ? Frame("blank") : Frame(1));
}

void Hands::pickUp(Clip& carryClip) {
  dragObject_ = &carryClip;
  carryClip.setPresses(Presses::none);
  carryClip.setVisible(true);
  carryClip.moveTo(carryClip.stage().pointer());
  carryClip.startDrag(Clip::DragLimit::stage);
  attachHand();
}

void Hands::letGo() {
  if (dragObject_ != nullptr) dragObject_->stopDrag();
}

void Hands::removeDragObject() {
  if (dragObject_ == nullptr) return;
  park(*std::exchange(dragObject_, nullptr), parkX_);
  attachHand();
}

void Hands::park(Clip& clip, double x) {
  clip.stopDrag();
  clip.setX(x);
  clip.setVisible(false);
  clip.setPresses(Presses::none);
}

void Hands::keepPawOff(const std::vector<Rect>& faces) {
  // The paw and its wand hang below and to the right of the fingertip, and the star stands above it. A face's box
  // ends at the mouth, and the chin is below that.
  constexpr double pawWidth = 30;
  constexpr double pawHeight = 46;
  constexpr double star = 10;
  constexpr double chin = 12;
  const Point tip = bigHand_.stage().pointer();
  const Rect paw{tip.x - star, tip.y - star, tip.x + pawWidth, tip.y + pawHeight};
  double lowest = tip.y;
  for (const Rect& face : faces) {
    if (!paw.intersected(face).empty()) lowest = std::max(lowest, face.bottom + chin + star);
  }
  if (lowest == tip.y) return;
  // It stays there, the finger lifting where it went down, until the pointer goes elsewhere.
  bigHand_.stopDrag();
  bigHand_.moveTo(bigHand_.position() + Point{0, lowest - tip.y});
  settledAt_ = tip;
}

void Hands::attachHand() {
  soundPannel_.setTakesPresses(dragObject_ != nullptr);
  if (!showHand_) return;
  if (settledAt_ && *settledAt_ != bigHand_.stage().pointer()) {
    settledAt_.reset();
    bigHand_.startDrag();
  }
  if (!std::exchange(following_, true)) followPointer(bigHand_);
  bigHand_.setVisible(dragObject_ == nullptr);
}

void Hands::retire() {
  showHand_ = false;
  park(bigHand_);
  bigHand_.stage().system().showPointer();
}

}  // namespace duskmoor
