#include <gtest/gtest.h>

#include "pack/Bitmap.h"

namespace duskmoor::pack {
namespace {

constexpr std::uint32_t solid = 0xff000000;
constexpr std::uint32_t half = 0x80000000;

// One point a pixel, from (0, 0).
Bitmap drawn(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
  Bitmap bitmap{.width = width, .height = height, .bounds = {0, 0, 1.0 * width, 1.0 * height}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.pixels.push_back(pixel(x, y));
  }
  return bitmap;
}

TEST(Patches, FindTheLargestRectanglesApartLargestFirstWithoutTheirRims) {
  // An L, its post 10 by 50 pixels and its foot 40 by 10, and a speck of 4 by 4 far off.
  const Bitmap boot = drawn(60, 50, [](int x, int y) {
    if (x >= 56 && y < 4) return solid;
    return x < 40 && (x < 10 || y >= 40) ? solid : 0U;
  });
  const std::vector<Rect> cores = boot.patches(255, 4, 10);
  ASSERT_EQ(cores.size(), 2);
  EXPECT_EQ(cores[0], (Rect{1, 1, 9, 49}));
  EXPECT_EQ(cores[1], (Rect{11, 41, 39, 49}));
  EXPECT_EQ(boot.patches(255, 1, 10).size(), 1);
}

TEST(Patches, CountOnlyPixelsOfExactlyThatAlpha) {
  const Bitmap glass = drawn(20, 20, [](int x, int) { return x < 10 ? half : 0U; });
  EXPECT_TRUE(glass.patches(255, 4, 1).empty());
  EXPECT_EQ(glass.patches(0, 4, 1), (std::vector<Rect>{{11, 1, 19, 19}}));
}

}  // namespace
}  // namespace duskmoor::pack
