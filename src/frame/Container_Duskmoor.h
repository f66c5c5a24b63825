#pragma once

#include <memory>

#include "frame/Step_Duskmoor.h"

namespace duskmoor {

// Holds one level for one visit, and passes ticks and pointer events on to it.
class Container_Duskmoor : public Clip {
 public:
  using Clip::Clip;

  void init(std::shared_ptr<Step_Duskmoor> level);
  void addListeners();
  // Freezes the level.
  void removeListeners();

  Step_Duskmoor& step() const { return *step_; }

 private:
  std::shared_ptr<Step_Duskmoor> step_;
};

}  // namespace duskmoor
