#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "runtime/Archive.h"
#include "runtime/Geometry.h"

namespace duskmoor::pack {

inline constexpr double standardDensity = 2;  // pixels a point

// One baked picture.
struct Bitmap {
  int width = 0;
  int height = 0;
  Rect bounds;                        // points
  std::vector<std::uint32_t> pixels;  // premultiplied ARGB

  // Paints, in points, whatever lies within `reach`, and trims the result to its ink.
  static Bitmap paint(const Rect& reach, double density, const std::function<void(cairo_t*)>& draw);

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool opaque() const;
  // Up to `most` rectangles, in points and apart, in which all pixels have this alpha, also once they are filtered;
  // the largest first, none smaller than `leastArea` square points.
  std::vector<Rect> patches(std::uint32_t alpha, std::size_t most, double leastArea) const;
};

}  // namespace duskmoor::pack
