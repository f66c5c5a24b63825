/*
 * Packs rectangles onto sheets by keeping a skyline, the height already filled in each column.
 * packSheets sorts indexes by height, then fills one sheet at a time: tightestLayout tries several
 * widths through layOut, and what the best layout leaves over goes on to the next sheet. Only
 * indexes are moved about, so each Spot still refers to the caller's order.
 */
#include "runtime/Packing.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace duskmoor {
namespace {

constexpr int widthStep = 64;

struct Layout {
  Sheet sheet;
  // Stays in the order given, tallest first, so the next sheet needs no new sort.
  std::vector<std::size_t> leftOver;
};

// Drops each rectangle, the tallest first, where the skyline is lowest.
Layout layOut(std::span<const Size> sizes, std::span<const std::size_t> order, int width, int largest) {
  Layout layout;
  std::vector<int> skyline(width);
  for (const std::size_t item : order) {
    const Size size = sizes[item];
    Spot best{item, 0, std::numeric_limits<int>::max()};
    for (int x = 0; x + size.width <= width; ++x) {
      // One step right on level ground can never find a lower place.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + size.width);
      if (y < best.y) best = {item, x, y};
    }
    // At y 0 even a rectangle taller than `largest` is taken. The first one always lands there, so
    // each sheet shortens the waiting list and packSheets ends.
    if (best.y > 0 && best.y + size.height > largest) {
      layout.leftOver.push_back(item);
      continue;
    }
    std::fill_n(skyline.begin() + best.x, size.width, best.y + size.height);
    layout.sheet.width = std::max(layout.sheet.width, best.x + size.width);
    layout.sheet.height = std::max(layout.sheet.height, best.y + size.height);
    layout.sheet.spots.push_back(best);
  }
  return layout;
}

// Of the widths tried, the one that leaves the fewest over, then wastes least.
Layout tightestLayout(std::span<const Size> sizes, std::span<const std::size_t> order, int largest) {
  int width = 0;
  for (const std::size_t item : order) width = std::max(width, sizes[item].width);
  const auto cost = [](const Layout& layout) {
    return std::pair(layout.leftOver.size(), layout.sheet.width * layout.sheet.height);
  };
  Layout best = layOut(sizes, order, width, largest);
  // With a widest item of 60 and `largest` 200, the widths are 60, 124 and 188.
  for (width += widthStep; width <= largest; width += widthStep) {
    Layout tried = layOut(sizes, order, width, largest);
    if (cost(tried) < cost(best)) best = std::move(tried);
  }
  return best;
}

}  // namespace

std::vector<Sheet> packSheets(std::span<const Size> sizes, int largest) {
  std::vector<std::size_t> waiting(sizes.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  std::ranges::stable_sort(waiting, std::greater(), [&](std::size_t item) { return sizes[item].height; });
  std::vector<Sheet> sheets;
  while (!waiting.empty()) {
    Layout layout = tightestLayout(sizes, waiting, largest);
    sheets.push_back(std::move(layout.sheet));
    waiting = std::move(layout.leftOver);
  }
  return sheets;
}

}  // namespace duskmoor
