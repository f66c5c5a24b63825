#pragma once

#include <vector>

#include "frame/ClipScripts.h"

namespace duskmoor {

// A level's timed steps. They count the level's own ticks, so they stand still during a pause.
class Sequencer {
 public:
  explicit Sequencer(Clip& level) : level_(level) {}

  void after(int ticks, Beat beat) { steps_.push_back({now_ + ticks, std::move(beat)}); }
  void tick();

 private:
  struct Step {
    int due;
    Beat beat;
  };

  Clip& level_;
  int now_ = 0;
  std::vector<Step> steps_;
};

}  // namespace duskmoor
