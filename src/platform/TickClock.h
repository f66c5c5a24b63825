#pragma once

#include <algorithm>
#include <chrono>

namespace duskmoor {

// Turns real time into ticks.
class TickClock {
 public:
  // After a stall the game goes on from where it was rather than rush past the child.
  static constexpr double mostTicksOwed = 4;

  void pass(std::chrono::duration<double> time, int tickRate) {
    owed_ = std::min(owed_ + time.count() * tickRate, mostTicksOwed);
  }

  bool takeTick() {
    if (owed_ < 1) return false;
    owed_ -= 1;
    return true;
  }

  // How far it is to the next tick, from 0 to 1, once all ticks are taken.
  double betweenTicks() const { return owed_; }

 private:
  double owed_ = 0;
};

}  // namespace duskmoor
