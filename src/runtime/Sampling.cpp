/*
 * Reads keyed values at fractional frames and lays motions over placements and frame labels.
 * timeIn turns a Moment into a frame of a motion and a weight; sample reads the tracks at that
 * frame, and animate mixes the result in by the weight. A label can't be mixed, so chooseFrame
 * goes by isOn instead. Motions apply in the symbol's order, each on top of what the ones before
 * it left.
 */
#include "runtime/Sampling.h"

#include <algorithm>
#include <cmath>

namespace duskmoor {

namespace {

// How long a motion that plays during part of a clip takes to come and to go.
constexpr double fadeFrames = 3;

// Maps a frame of `length` onto something written in `written` frames.
double stretch(double frame, int length, int written, bool loops) {
  // A loop is fitted in a whole number of times, so that it ends where it began. One of 5 frames
  // over 12 plays twice: frame 7 gives 6 * 5 * 2 / 12 = 5, which wraps to frame 1.
  if (loops) {
    const double repeats = std::max(1.0, std::round(static_cast<double>(length) / written));
    return 1 + std::fmod((frame - 1) * written * repeats / length, written);
  }
  // First meets first and last meets last: frame 3 of 5, over 9 written frames, gives 1 + 2 * 8 /
  // 4 = 5. A length of 1 would divide by zero.
  return length == 1 ? frame : 1 + (frame - 1) * (written - 1) / (length - 1);
}

struct MotionTime {
  double frame;
  double weight = 1;
};

MotionTime timeIn(const Motion& motion, const MotionUse& use, const Moment& moment) {
  if (!use.during) return {stretch(moment.frame, moment.length, motion.frames, motion.loops)};

  const auto [first, last] = *use.during;
  const double now = moment.writtenFrame();
  // For a use during 5 to 10, the weight before easing is 1/3 at frame 5 and reaches 1 at frame 7;
  // it is 2/3 at frame 11 and 0 at frame 13. There is no fade at an end that meets the symbol's
  // own first or last frame.
  const double coming = first == 1 ? 1 : (now - first + 1) / fadeFrames;
  const double going = last >= moment.symbol->frames ? 1 : 1 - (now - last) / fadeFrames;
  return {stretch(std::max(1.0, now - first + 1), last - first + 1, motion.frames, motion.loops),
          eased(Ease::inOut, std::min(coming, going))};
}

bool isOn(const MotionUse& use, const Moment& moment) {
  return !use.during || use.during->contains(static_cast<int>(moment.writtenFrame()));
}

double sample(const Track& track, double frame, double rest) {
  // The next key lies strictly after `frame` and the last one at or before it, so the division
  // below never meets zero. Outside the keys, the nearest one holds.
  const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
  if (next == track.keys.begin()) return next->value.value_or(rest);
  const Key& last = *(next - 1);
  if (next == track.keys.end()) return last.value.value_or(rest);
  return std::lerp(last.value.value_or(rest), next->value.value_or(rest),
                   eased(next->ease, (frame - last.frame) / (next->frame - last.frame)));
}

void apply(const Track& track, double frame, Placement& placement) {
  // A key without a value means rest: the field as it was here, 0 where it is added, 1 where it is
  // multiplied.
  const auto set = [&](double& field) { field = sample(track, frame, field); };
  const auto add = [&](double& field) { field += sample(track, frame, 0); };
  const auto multiply = [&](double& field) { field *= sample(track, frame, 1); };
  // clang-format off
  switch (track.property) {
    case Property::x: return set(placement.x);
    case Property::y: return set(placement.y);
    case Property::scaleX: return set(placement.scaleX);
    case Property::scaleY: return set(placement.scaleY);
    case Property::rotation: return set(placement.rotation);
    case Property::opacity: return set(placement.opacity);
    case Property::z: return set(placement.z);
    case Property::moveX: return add(placement.x);
    case Property::moveY: return add(placement.y);
    case Property::turn: return add(placement.rotation);
    case Property::squashX: return multiply(placement.scaleX);
    case Property::squashY: return multiply(placement.scaleY);
  }
  // clang-format on
}

}  // namespace

double Moment::writtenFrame() const {
  return length == symbol->frames ? frame : stretch(frame, length, symbol->frames, symbol->loops);
}

Placement animate(Placement placement, const Animation& animation, double frame) {
  // The order of tracks counts: a value keyed for x replaces what an earlier moveX added.
  for (const Track& track : animation.tracks) apply(track, frame, placement);
  return placement;
}

Placement animate(Placement placement, std::string_view part, const Moment& moment, const MovieData& movie) {
  for (const MotionUse& use : moment.symbol->motions) {
    const Motion& motion = movie.motions[use.motion];
    const auto animation = motion.parts.find(part);
    if (animation == motion.parts.end()) continue;
    const MotionTime time = timeIn(motion, use, moment);
    placement = mix(placement, animate(placement, animation->second, time.frame), time.weight);
  }
  return placement;
}

void chooseFrame(const std::string*& label, const Animation& animation, double frame) {
  // The last show key at or before the frame wins; before the first, `label` keeps what it had.
  const auto next = std::ranges::upper_bound(animation.shows, frame + frameSlack, {}, &ShowKey::frame);
  if (next != animation.shows.begin()) label = &(next - 1)->label;
}

void chooseFrame(const std::string*& label, std::string_view part, const Moment& moment, const MovieData& movie) {
  // Static, because `label` still points at it after the return.
  static const std::string firstFrame = "1";
  for (const MotionUse& use : moment.symbol->motions) {
    const Motion& motion = movie.motions[use.motion];
    const auto animation = motion.parts.find(part);
    if (animation == motion.parts.end() || animation->second.shows.empty()) continue;
    // A part that only some frames key goes back to its first frame on the others.
    if (label == nullptr) label = &firstFrame;
    if (isOn(use, moment)) chooseFrame(label, animation->second, timeIn(motion, use, moment).frame);
  }
}

bool choosesOtherFrames(const Moment& before, const Moment& now, const MovieData& movie) {
  return std::ranges::any_of(now.symbol->motions, [&](const MotionUse& use) {
    const Motion& motion = movie.motions[use.motion];
    const auto nextChange = [&](const Moment& moment) {
      // The same next key at both moments means that no show key was crossed.
      return std::ranges::upper_bound(motion.showFrames, timeIn(motion, use, moment).frame + frameSlack);
    };
    return !motion.showFrames.empty() && (isOn(use, before) != isOn(use, now) || nextChange(before) != nextChange(now));
  });
}

}  // namespace duskmoor
