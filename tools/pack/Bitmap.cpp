/*
 * Draws with cairo into a pixel buffer, cuts the clear border away, and finds rectangles of one
 * alpha in what is left. Painting ends in the trimming, and both keep `bounds`, in points, in step
 * with the pixel size. The search for patches runs over the pixels again and again, marking what
 * it has taken between runs.
 */
#include "pack/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace duskmoor::pack {

namespace {

// `right` and `bottom` are exclusive. One scale, taken from the width, serves both axes, so pixels
// must be square and `whole` must not have zero width.
Bitmap cropped(const Bitmap& whole, int left, int top, int right, int bottom) {
  const double pointsAPixel = whole.bounds.width() / whole.width;
  Bitmap part{.width = right - left,
              .height = bottom - top,
              .bounds = {whole.bounds.left + left * pointsAPixel, whole.bounds.top + top * pointsAPixel,
                         whole.bounds.left + right * pointsAPixel, whole.bounds.top + bottom * pointsAPixel}};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) part.pixels.push_back(whole.at(x, y));
  }
  return part;
}

Bitmap trimmed(const Bitmap& whole) {
  int left = whole.width;
  int top = whole.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      if (whole.at(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  // With no ink, `left` and `top` still lie at the far edges and would give a negative size. One
  // clear pixel stands in, so that later divisions by the width hold.
  if (right == 0) return cropped(whole, 0, 0, 1, 1);
  Bitmap tight = cropped(whole, left, top, right, bottom);
  // A clear rim keeps edges smooth when the picture is turned.
  return tight.opaque() ? tight
                        : cropped(whole, std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, whole.width),
                                  std::min(bottom + 1, whole.height));
}

// In pixels, of those for which `matches` holds.
Rect largestRectangle(int width, int height, const std::function<bool(int, int)>& matches) {
  Rect best;
  // Column heights of 2, 3 and 1 show the method: the 1 closes the 3 as an area of 3, then the 2,
  // which reaches back under both columns, as an area of 4.
  std::vector<int> heights(width + 1);  // of the matching pixels that end in this row
  for (int y = 0; y < height; ++y) {
    std::vector<int> rising;  // columns whose rectangles are still open to the right
    for (int x = 0; x <= width; ++x) {
      // The extra column past the right edge has height 0, which closes whatever is still open at
      // the end of the row.
      heights[x] = x < width && matches(x, y) ? heights[x] + 1 : 0;
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int high = heights[rising.back()];
        rising.pop_back();
        const Rect patch{rising.empty() ? 0.0 : rising.back() + 1.0, y + 1.0 - high, 1.0 * x, y + 1.0};
        if (patch.area() > best.area()) best = patch;
      }
      rising.push_back(x);
    }
  }
  return best;
}

}  // namespace

Bitmap Bitmap::paint(const Rect& reach, double density, const std::function<void(cairo_t*)>& draw) {
  // In whole pixels, with two spare on each side. At density 2, a reach from 0.3 to 10.2 becomes
  // -2 to 23, so 25 pixels, and the bounds run from -1 to 11.5 points.
  const Rect box{std::floor(reach.left * density) - 2, std::floor(reach.top * density) - 2,
                 std::ceil(reach.right * density) + 2, std::ceil(reach.bottom * density) + 2};
  Bitmap whole{.width = static_cast<int>(box.width()),
               .height = static_cast<int>(box.height()),
               .bounds = Matrix{.a = 1 / density, .d = 1 / density} * box};
  whole.pixels.resize(static_cast<std::size_t>(whole.width) * whole.height);

  // The surface draws straight into `whole.pixels`, which must not be resized while it is in use.
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(whole.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          whole.width, whole.height, whole.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
  // Cairo applies the later call first: a point is scaled to pixels, then shifted so that the box
  // starts at 0.
  cairo_translate(cairo.get(), -box.left, -box.top);
  cairo_scale(cairo.get(), density, density);
  draw(cairo.get());
  cairo_surface_flush(surface.get());
  return trimmed(whole);
}

bool Bitmap::opaque() const {
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24U == 255; });
}

// Each is the largest rectangle of pixels with this alpha that no earlier one holds.
std::vector<Rect> Bitmap::patches(std::uint32_t alpha, std::size_t most, double leastArea) const {
  std::vector<bool> taken(pixels.size());
  const auto matches = [&](int x, int y) {
    return at(x, y) >> 24U == alpha && !taken[static_cast<std::size_t>(y) * width + x];
  };
  const double pointsAPixel = bounds.width() / width;
  std::vector<Rect> found;
  while (found.size() < most) {
    const Rect best = largestRectangle(width, height, matches);
    // Filtering blends the rim with its neighbours.
    const Rect inner = best.inset(1);
    // The area is compared in square points: at density 2, a least area of 400 needs 1600 pixels
    // inside the rim.
    if (inner.empty() || inner.area() * pointsAPixel * pointsAPixel < leastArea) break;
    found.push_back(Matrix{pointsAPixel, 0, 0, pointsAPixel, bounds.left, bounds.top} * inner);
    // The whole rectangle is taken, rim included, though only its inside was reported. That keeps
    // the patches apart.
    for (auto y = static_cast<std::size_t>(best.top); y < static_cast<std::size_t>(best.bottom); ++y) {
      std::fill_n(taken.begin() + static_cast<std::ptrdiff_t>(y * width + static_cast<std::size_t>(best.left)),
                  static_cast<std::ptrdiff_t>(best.width()), true);
    }
  }
  return found;
}

}  // namespace duskmoor::pack
