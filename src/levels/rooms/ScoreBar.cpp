/*
 * Moves the score bar: a success jumps it and starts a timed fill, which tick() carries on.
 */
#include "levels/rooms/ScoreBar.h"

namespace duskmoor {
namespace {

constexpr int ticksAFrame = 8;
constexpr int penaltyFrames = 2;

}  // namespace

void ScoreBar::reward() {
  goTo(gameBar_.currentFrame() + jump_);
  barFilling_ = fillWindow_ > 0;
}

void ScoreBar::penalise() {
  goTo(gameBar_.currentFrame() - penaltyFrames);
}

void ScoreBar::tick() {
  if (!barFilling_) return;
  if (++timeCounter1_ >= fillWindow_) {
    timeCounter1_ = 0;
    barFilling_ = false;
    return;
  }
  // With happyCount_ at 0 and a window of 24, frames advance on ticks 1, 9 and 17.
  if (happyCount_ == 0) gameBar_.nextFrame();
  happyCount_ = (happyCount_ + 1) % ticksAFrame;
}

}  // namespace duskmoor
