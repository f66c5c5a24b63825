#include "levels/Hands.h"

#include <utility>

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

void Hands::mark(const Clip& thing) {
  const std::optional<Rect> box = thing.bounds();
  if (glint_ == nullptr || !box) return;
  glint_->moveTo(box->centre());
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
  carryClip.startDrag();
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

void Hands::attachHand() {
  soundPannel_.setTakesPresses(dragObject_ != nullptr);
  if (!showHand_) return;
  if (!std::exchange(following_, true)) followPointer(bigHand_);
  bigHand_.setVisible(dragObject_ == nullptr);
}

void Hands::retire() {
  showHand_ = false;
  park(bigHand_);
  bigHand_.stage().system().showPointer();
}

}  // namespace duskmoor
