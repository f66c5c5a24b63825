/*
 * Shows an order's picture some ticks after a request, and runs the hint callback once the order
 * can be served.
 */
#include "levels/OrderBubble.h"

#include <utility>

namespace duskmoor {

OrderBubble::OrderBubble(Clip& clip, int delay, std::function<void()> actHint) : clip_(clip), delay_(delay) {
  close();
  clip_.addFrameScript(canActFrame, [actHint = std::move(actHint)](Clip& bubble) {
    bubble.stop();
    actHint();
  });
}

void OrderBubble::tick(std::string_view nextAction) {
  if (!showBubble_ || nextAction.empty() || clip_.currentFrame() != hiddenFrame) return;
  // With a delay of 5, the picture appears on the fifth counted tick.
  if (++bubbleCnt_ < delay_) return;
  showBubble_ = false;
  bubbleCnt_ = 0;
  show(nextAction);
}

void OrderBubble::show(std::string_view picture) {
  clip_.gotoAndPlay(hiddenFrame + 1);
  clip_.child("hint").gotoAndStop(picture);
}

}  // namespace duskmoor
