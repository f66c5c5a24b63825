/*
 * Finds a point at which a press would really land on a clip, and not on something in front of it.
 * The rounded centre is tried first, then a grid of points from the nearest outwards, each put to
 * the stage's own hit test.
 */
#include "drive/Spot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/Stage.h"

namespace duskmoor {
namespace {

bool reaches(const Clip& clip, Point point) {
  // A hit on a descendant counts as well, so the search climbs from the clip that was hit towards
  // the root.
  const Clip* target = clip.stage().clipAt(point);
  while (target != nullptr && target != &clip) target = target->parent();
  return target != nullptr;
}

// Spares the search where it is sure to fail.
bool canBePressed(const Clip& clip) {
  for (const Clip* above = clip.parent(); above != nullptr; above = above->parent()) {
    if (!above->visible() || !above->childrenTakePresses()) return false;
  }
  return clip.presses() != Presses::none;
}

// Whole points, so that they survive being printed; as fine as the hit masks.
std::vector<Point> gridOver(const Rect& box) {
  std::vector<Point> points;
  // Starts at the first whole number inside the box: a top of 10.2 gives 11, and the bottom edge
  // itself is left out.
  for (auto y = static_cast<int>(std::ceil(box.top)); y < box.bottom; y += Picture::maskCell) {
    for (auto x = static_cast<int>(std::ceil(box.left)); x < box.right; x += Picture::maskCell) {
      points.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
  }
  return points;
}

}  // namespace

std::optional<Point> findSpot(const Clip& clip) {
  const auto bounds = clip.bounds();
  if (!bounds || !canBePressed(clip)) return std::nullopt;

  const Rect onScreen = bounds->intersected(clip.stage().area());
  const Point centre{std::round(bounds->centre().x), std::round(bounds->centre().y)};
  if (onScreen.contains(centre) && reaches(clip, centre)) return centre;

  std::vector<Point> points = gridOver(onScreen);
  // Squared distances sort the same as real ones, and the stable sort keeps grid order among
  // equals, so the result is repeatable.
  std::ranges::stable_sort(points, {}, [&](Point point) {
    const Point offset = point - centre;
    return offset.x * offset.x + offset.y * offset.y;
  });
  const auto spot = std::ranges::find_if(points, [&](Point point) { return reaches(clip, point); });
  return spot == points.end() ? std::nullopt : std::optional(*spot);
}

}  // namespace duskmoor
