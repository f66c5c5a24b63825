#pragma once

#include <optional>
#include <vector>

#include "runtime/Movie.h"

namespace duskmoor {

// One picture on the stage: the pixels `picture->source` of the texture fill `matrix * picture->bounds`.
struct Sprite {
  const Texture* texture = nullptr;
  const Picture* picture = nullptr;
  Matrix matrix;
  double opacity = 1;
  Rgb tint = white;
  std::optional<Rect> crop;  // stage points
};

// All that a renderer is told, from back to front.
using DrawList = std::vector<Sprite>;

}  // namespace duskmoor
