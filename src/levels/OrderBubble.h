#pragma once

#include <functional>
#include <string_view>

#include "runtime/Clip.h"

namespace duskmoor {

// The bubble in which a character pictures what it wants. An order can be served once it has fully appeared.
class OrderBubble {
 public:
  // It appears `delay` ticks after a request, and calls `actHint` when it has.
  OrderBubble(Clip& clip, int delay, std::function<void()> actHint);

  Clip& clip() const { return clip_; }
  bool canAct() const { return clip_.currentFrame() == canActFrame; }

  // A request waits for as long as the bubble is still showing, or there is no order to show.
  void request() { showBubble_ = true; }
  void tick(std::string_view nextAction);
  // With no delay.
  void show(std::string_view picture);
  void close() { clip_.gotoAndStop(hiddenFrame); }

 private:
  static constexpr int hiddenFrame = 1;
  static constexpr int canActFrame = 3;

  Clip& clip_;
  int delay_;
  bool showBubble_ = false;
  int bubbleCnt_ = 0;
};

}  // namespace duskmoor
