/*
 * Measures how much of each picture is left to draw once hidden and empty parts are taken away.
 * The scenes stack sprites back to front over a 400 by 400 stage, and areaDrawn adds up the pieces
 * that visiblePieces returns for one picture. The expected areas are written as sums of
 * rectangles, so a wrong result can be traced to the core or gap behind it.
 */
#include "platform/Occlusion.h"

#include <gtest/gtest.h>

namespace duskmoor {
namespace {

constexpr Rect area{0, 0, 400, 400};
const Picture wall{.bounds = area, .opaque = true, .cores = {area}};
const Picture board{.bounds = {-110, -110, 110, 110}, .cores = {{-100, -100, 100, 100}}};
const Picture ring{.bounds = {-60, -60, 60, 60}, .gaps = {{-40, -40, 40, 40}}};
// An L: a post and a foot, each solid, with nothing in the corner between them.
const Picture boot{.bounds = {-100, -100, 100, 100},
                   .cores = {{-100, -100, -20, 100}, {-20, 20, 100, 100}},
                   .gaps = {{-20, -100, 100, 20}}};
const Matrix centred{.tx = 200, .ty = 200};

double areaDrawn(const DrawList& sprites, const Picture& picture) {
  double drawn = 0;
  // Pieces are matched by the address of their picture, so a sprite has to point at the very
  // constant that is asked about. A picture may come back in several pieces, hence the sum.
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
  // A core hides one unit less on every side than its size: 200 by 200 hides 198 by 198.
  EXPECT_EQ(areaDrawn({back, front}, wall), 400 * 400 - 198 * 198);
}

TEST(Occlusion, EachSolidPartOfAPictureHidesAndEachEmptyPartIsLeftOut) {
  const Sprite back{.picture = &wall};
  const Sprite front{.picture = &boot, .matrix = centred};
  // Post and foot shrink separately: 80 by 200 hides 78 by 198, and 120 by 80 hides 118 by 78.
  EXPECT_EQ(areaDrawn({back, front}, wall), 400 * 400 - 78 * 198 - 118 * 78);
  EXPECT_EQ(areaDrawn({back, front}, boot), 200 * 200 - 120 * 120);
}

TEST(Occlusion, AFadedTurnedOrCroppedPictureHidesNoMoreThanItCovers) {
  const Sprite back{.picture = &wall};
  EXPECT_EQ(areaDrawn({back, {.picture = &board, .matrix = centred, .opacity = 0.9}}, wall), area.area());
  // Turned by 45 degrees, the board's core still holds an upright square half as wide as the box around it.
  const Matrix turned = Placement{.x = 200, .y = 200, .rotation = 45}.matrix();
  const double hidden = area.area() - areaDrawn({back, {.picture = &board, .matrix = turned}}, wall);
  // The box around the turned core is about 283 wide, so the square is about 141 wide and covers
  // 20000. The lower bound allows five percent and a unit along its four sides.
  EXPECT_LE(hidden, 200 * 200 / 2.0);
  EXPECT_GT(hidden, 0.95 * 200 * 200 / 2.0 - 4 * 141);
  // The crop keeps the left half of the stage, which leaves 100 by 200 of the core.
  EXPECT_EQ(areaDrawn({back, {.picture = &board, .matrix = centred, .crop = Rect{0, 0, 200, 400}}}, wall),
            area.area() - 98 * 198);
}

}  // namespace
}  // namespace duskmoor
