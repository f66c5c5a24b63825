/*
 * Joins one level to its host: init adds the level as a child, puts it on frame 1 and runs its
 * init, and only then lets ticks and pointer events through to it.
 */
#include "frame/Container_Duskmoor.h"

namespace duskmoor {

void Container_Duskmoor::init(std::shared_ptr<Step_Duskmoor> level) {
  step_ = std::move(level);
  addChild(step_);
  step_->gotoAndStop(1);
  step_->init();
  addListeners();
}

void Container_Duskmoor::addListeners() {
  events().down.add(this, [this](const PointerEvent& event) { step_->onDown(event); });
  events().frame.add(this, [this] { step_->onEnter(); });
  events().move.add(this, [this](const PointerEvent& event) { step_->onMove(event); });
  events().out.add(this, [this](const PointerEvent& event) { step_->onOut(event); });
  events().up.add(this, [this](const PointerEvent& event) { step_->onUp(event); });
}

void Container_Duskmoor::removeListeners() {
  for (auto* signal : {&events().down, &events().move, &events().out, &events().up}) signal->remove(this);
  // Apart from the loop above, since frame listeners take no event and the list needs signals of
  // one type.
  events().frame.remove(this);
}

}  // namespace duskmoor
