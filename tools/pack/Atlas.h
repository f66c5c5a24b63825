#pragma once

#include "pack/Bitmap.h"
#include "runtime/MovieData.h"

namespace duskmoor::pack {

// Pictures laid out on pages, in the order of the bitmaps that they were made from.
struct Atlas {
  static constexpr int largestSide = 4096;

  MovieData data;  // pages, pictures and masks
  std::vector<Bytes> pngs;

  static Atlas of(const std::vector<Bitmap>& bitmaps);
};

}  // namespace duskmoor::pack
