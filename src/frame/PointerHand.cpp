/*
 * Ties the clip to the pointer, then compares positions on each frame tick and replays "moved"
 * only when they differ.
 */
#include "frame/PointerHand.h"

#include <utility>

#include "runtime/Stage.h"

namespace duskmoor {

void followPointer(Clip& hand) {
  hand.startDrag();
  hand.events().frame.add(&hand, [&hand, last = hand.stage().pointer()]() mutable {
    const Point now = hand.stage().pointer();
    if (std::exchange(last, now) != now) hand.gotoAndPlay("moved");
  });
}

}  // namespace duskmoor
