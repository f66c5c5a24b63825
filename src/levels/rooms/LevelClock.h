#pragma once

#include "runtime/Clip.h"

namespace duskmoor {

// Counts a room's time down to 00:00, and says what the rest is worth.
class LevelClock {
 public:
  static constexpr int ticksASecond = 31;

  LevelClock(Clip& txtTime, int seconds);

  void tick();
  bool hasRunOut() const { return levelTime_ <= 0; }
  int bonusScore() const;
  // From 1, the best, to 3.
  int calculateStar() const;

 private:
  void getGameTime();

  Clip& txtTime_;
  int levelTime_;
  int tempTime_ = 0;
};

}  // namespace duskmoor
