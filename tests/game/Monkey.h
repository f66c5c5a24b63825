#pragma once

#include "support/Player.h"

namespace duskmoor {

// Does to the game whatever a finger and a device can, at any tick.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // Presses, strokes, waits and takes the application away and back, for as long as the level lasts.
  void meddle(int events);
  // The same, with the back key now and then.
  void rampage(int events);

  long events() const { return events_; }

 private:
  void act(bool mayLeave);
  bool isPaused() const;
  void press(Point point);
  void stroke(Point point);
  Point anywhere();
  Point onSomething();
  int upTo(int count) { return 1 + static_cast<int>(random_.index(count)); }

  Player& player_;
  Random random_;
  long events_ = 0;
};

}  // namespace duskmoor
