/*
 * Moves or fades a clip by counted ticks: the constructor fixes the start and the length, and each
 * advance() shows one step until the last one stops the tween and then calls onFinish.
 */
#include "runtime/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/Clip.h"

namespace duskmoor {

// At least one tick, so that 0 seconds ends on the first advance() and placementAt() never divides
// by zero.
Tween::Tween(Clip& clip, Goal goal, int tickRate)
    : clip_(clip.weak_from_this()),
      goal_(std::move(goal)),
      start_(clip.placement()),
      ticks_(std::max(1, static_cast<int>(std::lround(goal_.seconds * tickRate)))) {}

void Tween::stop() {
  // Only a tween that still plays clears the glide, so stopping a finished one leaves a later
  // tween's glide alone.
  if (const auto clip = clip_.lock(); clip && playing_ && goal_.position) clip->glide_ = {};
  playing_ = false;
}

void Tween::advance() {
  const auto clip = clip_.lock();
  if (!clip || clip->removed()) stop();
  if (!playing_) return;
  ++elapsed_;
  show(*clip);
  if (elapsed_ < ticks_) return;
  stop();
  if (goal_.onFinish) goal_.onFinish();
}

Placement Tween::placementAt(int tick) const {
  const Point position = goal_.position.value_or(Point{start_.x, start_.y});
  const Placement end{.x = position.x, .y = position.y, .opacity = goal_.opacity.value_or(start_.opacity)};
  return mix(start_, end, eased(goal_.ease, static_cast<double>(tick) / ticks_));
}

void Tween::show(Clip& clip) const {
  const Placement now = placementAt(elapsed_);
  if (goal_.opacity) clip.placement().opacity = now.opacity;
  if (!goal_.position) return;
  const Placement next = placementAt(elapsed_ + 1);
  clip.moveTo({now.x, now.y});
  clip.glide_ = {next.x - now.x, next.y - now.y};
}

}  // namespace duskmoor
