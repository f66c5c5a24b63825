#include "levels/Sequencer.h"

#include <utility>

namespace duskmoor {

void Sequencer::tick() {
  ++now_;
  // A beat may add steps of its own.
  for (Step& step : std::exchange(steps_, {})) {
    if (step.due <= now_) {
      step.beat(level_);
    } else {
      steps_.push_back(std::move(step));
    }
  }
}

}  // namespace duskmoor
