#include "platform/Occlusion.h"

#include <gtest/gtest.h>

namespace duskmoor {
namespace {

constexpr Rect area{0, 0, 400, 400};
const Picture wall{.bounds = area, .opaque = true, .core = area};
const Picture board{.bounds = {-110, -110, 110, 110}, .core = {-100, -100, 100, 100}};
const Picture ring{.bounds = {-60, -60, 60, 60}, .gap = {-40, -40, 40, 40}};
const Matrix centred{.tx = 200, .ty = 200};

double areaDrawn(const DrawList& sprites, const Picture& picture) {
  double drawn = 0;
  for (const Piece& piece : visiblePieces(sprites, area)) {
    if (piece.sprite->picture == &picture) drawn += piece.part.area();
  }
  return drawn;
}

TEST(Occlusion, LeavesOutWhatIsBehindASolidCoreAndTheGapsOfPictures) {
  const Sprite back{.picture = &wall};
  const Sprite middle{.picture = &ring, .matrix = centred};
  const Sprite front{.picture = &board, .matrix = centred};
  EXPECT_EQ(areaDrawn({back, middle}, ring), 120 * 120 - 80 * 80);
  EXPECT_EQ(areaDrawn({back, middle, front}, ring), 0);
  EXPECT_EQ(areaDrawn({back, front}, wall), 400 * 400 - 198 * 198);
}

TEST(Occlusion, AFadedTurnedOrCroppedPictureHidesNoMoreThanItCovers) {
  const Sprite back{.picture = &wall};
  const Matrix turned = Placement{.x = 200, .y = 200, .rotation = 45}.matrix();
  EXPECT_EQ(areaDrawn({back, {.picture = &board, .matrix = centred, .opacity = 0.9}}, wall), area.area());
  EXPECT_EQ(areaDrawn({back, {.picture = &board, .matrix = turned}}, wall), area.area());
  EXPECT_EQ(areaDrawn({back, {.picture = &board, .matrix = centred, .crop = Rect{0, 0, 200, 400}}}, wall),
            area.area() - 98 * 198);
}

}  // namespace
}  // namespace duskmoor
