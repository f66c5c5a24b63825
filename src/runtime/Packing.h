#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/Geometry.h"

namespace duskmoor {

// Where one of the rectangles packed lies.
struct Spot {
  std::size_t item;  // its index among those packed
  int x;
  int y;
};

struct Sheet {
  int width = 0;
  int height = 0;
  std::vector<Spot> spots;
};

// Lays rectangles out on as few sheets as it can, none wider or taller than `largest` unless one rectangle is, each
// as small as the widths tried allow.
std::vector<Sheet> packSheets(std::span<const Size> sizes, int largest);

}  // namespace duskmoor
