/*
 * Turns a clip's stored placement into the one to show, step by step. placementOf first asks
 * animated, which adds the glide, then the layer's keys, then the motions of each mover. If the
 * parent has a limb that names the clip, bent then fits it to the limb's target. bent reads the
 * joints through animated, not placementOf, so limbs never wait on one another.
 */
#include "runtime/Poser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Stage.h"

namespace duskmoor {

namespace {

// How long a puppet takes to get from its last pose into a new one.
constexpr double changeTicks = 4;

double length(Point vector) {
  return std::hypot(vector.x, vector.y);
}

// The rotation that points a bone, which is drawn downwards, along the vector.
double direction(Point vector) {
  // Down, (0, 1), gives 0 and left, (-1, 0), gives 90.
  return std::atan2(-vector.x, vector.y) * 180 / std::numbers::pi;
}

Point findElbow(const Limb& limb, Point shoulder, Point target) {
  // Keeps the divisions below finite when shoulder and target coincide.
  const double reach = std::max(length(target - shoulder), 1e-3);
  const Point along = (target - shoulder) * (1 / reach);
  const double upper = limb.upperLength;
  const double lower = limb.lowerLength;
  // Out of reach, the limb lies straight and both bones stretch alike: lengths of 30 and 20 with a
  // reach of 100 put the elbow at 60.
  if (reach >= upper + lower) return shoulder + along * (reach * upper / (upper + lower));

  // How far along the line the elbow lies, by the law of cosines. Lengths of 5 and 5 with a reach
  // of 6 give 3, so the elbow stands 4 off the line. The clamp keeps the square root real when the
  // target is too close.
  const double distance = std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);
  const Point across{-along.y, along.x};
  // The elbow changes sides by way of a foreshortened limb, never by a jump.
  const double lean = (across.x * limb.elbow.x + across.y * limb.elbow.y) / std::max(length(limb.elbow), 1e-3);
  // The bend is full from a lean of a third; below that the elbow moves in towards the line.
  const double side = std::clamp(lean * 3, -1.0, 1.0);
  return shoulder + along * distance + across * (side * std::sqrt(upper * upper - distance * distance));
}

}  // namespace

Placement Poser::placementOf(const Clip& clip) const {
  const Placement placement = animated(clip);
  if (clip.parent_ == nullptr || clip.name_.empty()) return placement;
  for (const Limb& limb : clip.parent_->symbol_.limbs) {
    if (clip.name_ == limb.upper || clip.name_ == limb.lower || clip.name_ == limb.end) {
      return bent(placement, clip, limb);
    }
  }
  return placement;
}

Placement Poser::animated(const Clip& clip) const {
  Placement placement = clip.placement_;
  placement.x += clip.glide_.x * betweenTicks_;
  placement.y += clip.glide_.y * betweenTicks_;
  if (clip.layer_ != nullptr && clip.parent_ != nullptr && !clip.layer_->animation.tracks.empty()) {
    placement = animate(placement, clip.layer_->animation, clip.parent_->moment(betweenTicks_).writtenFrame());
  }
  if (!clip.name_.empty()) clip.forEachMover([&](const Clip& mover) { placement = moved(placement, clip, mover); });
  return placement;
}

Placement Poser::moved(const Placement& placement, const Clip& part, const Clip& mover) const {
  const MovieData& movie = mover.library_.movie().data();
  const Placement now = animate(placement, part.name_, mover.moment(betweenTicks_), movie);
  const double age = static_cast<double>(mover.stage().ticks() - mover.madeOn_) + betweenTicks_;
  // From four ticks after the mover was made, the old pose no longer counts.
  if (!mover.previousPose_ || age >= changeTicks) return now;
  return mix(animate(placement, part.name_, *mover.previousPose_, movie), now, eased(Ease::out, age / changeTicks));
}

Placement Poser::bent(Placement placement, const Clip& bone, const Limb& limb) const {
  const auto joint = [&](const std::string& name) {
    const auto& siblings = bone.parent_->children_;
    const auto sibling = std::ranges::find_if(siblings, [&](const auto& clip) { return clip->name_ == name; });
    // A joint without a clip falls back on this bone's own placement.
    const Placement at = sibling == siblings.end() ? placement : animated(**sibling);
    return Point{at.x, at.y};
  };
  const Point shoulder = joint(limb.upper);
  const Point target = joint(limb.target);
  const Point elbow = findElbow(limb, shoulder, target);

  if (bone.name_ == limb.upper) {
    placement.rotation += direction(elbow - shoulder);
    placement.scaleY *= length(elbow - shoulder) / limb.upperLength;
    return placement;
  }
  const bool isLower = bone.name_ == limb.lower;
  placement.x = isLower ? elbow.x : target.x;
  placement.y = isLower ? elbow.y : target.y;
  // The end turns with the lower bone but is not stretched.
  placement.rotation += direction(target - elbow);
  if (isLower) placement.scaleY *= length(target - elbow) / limb.lowerLength;
  return placement;
}

}  // namespace duskmoor
