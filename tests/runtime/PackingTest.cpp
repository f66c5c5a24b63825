/*
 * Checks packSheets, which lays rectangles out on sheets up to a given side. expectLaidOutOnce
 * takes the finished sheets with the sizes that went in and matches them by item index, so the
 * sizes must stay in the order they were packed in. The tests add what the layout alone doesn't
 * tell: how many sheets are used and how large they get.
 */
#include "runtime/Packing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace duskmoor {
namespace {

// Every rectangle once, inside its sheet, and none over another.
void expectLaidOutOnce(const std::vector<Sheet>& sheets, const std::vector<Size>& sizes) {
  std::vector<int> placed(sizes.size());
  for (const Sheet& sheet : sheets) {
    for (const Spot& spot : sheet.spots) {
      ++placed.at(spot.item);
      const Size& size = sizes[spot.item];
      EXPECT_LE(spot.x + size.width, sheet.width);
      EXPECT_LE(spot.y + size.height, sheet.height);
      for (const Spot& other : sheet.spots) {
        if (&other == &spot) continue;
        const Size& otherSize = sizes[other.item];
        // Edges may touch: one spot may begin at the very pixel where another ends.
        const bool apart = spot.x + size.width <= other.x || other.x + otherSize.width <= spot.x ||
                           spot.y + size.height <= other.y || other.y + otherSize.height <= spot.y;
        EXPECT_TRUE(apart) << spot.item << " lies over " << other.item;
      }
    }
  }
  EXPECT_TRUE(std::ranges::all_of(placed, [](int times) { return times == 1; }));
}

TEST(Packing, FillsASheetTightlyAndStartsAnotherOnlyWhenItIsFull) {
  const std::vector<Size> sizes{{60, 40}, {40, 40}, {100, 20}, {30, 60}, {70, 20}};
  const std::vector<Sheet> one = packSheets(sizes, 128);
  ASSERT_EQ(one.size(), 1U);
  expectLaidOutOnce(one, sizes);
  EXPECT_LE(one[0].width * one[0].height, 1.5 * 8800) << "the five take 8,800 square pixels";

  const std::vector<Size> many(5, Size{100, 50});
  const std::vector<Sheet> three = packSheets(many, 128);
  // Two of 100 by 50 stack to 100, but a third would need 150 of the 128, so five go 2, 2, 1.
  EXPECT_EQ(three.size(), 3U);
  expectLaidOutOnce(three, many);
}

TEST(Packing, GivesARectangleLargerThanTheLargestSheetASheetOfItsOwn) {
  const std::vector<Size> sizes{{20, 20}, {300, 200}, {20, 20}};
  const std::vector<Sheet> sheets = packSheets(sizes, 128);
  expectLaidOutOnce(sheets, sizes);
  ASSERT_FALSE(sheets.empty());
  EXPECT_EQ(sheets[0].spots.front().item, 1U) << "the tallest first";
  EXPECT_GE(sheets[0].width, 300);
}

}  // namespace
}  // namespace duskmoor
