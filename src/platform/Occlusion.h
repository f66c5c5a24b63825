#pragma once

#include <vector>

#include "runtime/DrawList.h"

namespace duskmoor {

// A part of a sprite that has to be drawn.
struct Piece {
  const Sprite* sprite = nullptr;
  Rect part;  // of its picture's bounds
};

// Needs no blending.
bool isSolid(const Sprite& sprite);
bool hidesAll(const Sprite& sprite, const Rect& area);

// Without a GPU every pixel that is drawn costs time, seen or not. This leaves out, from back to front, what lies
// outside the area or behind something solid, and the large empty parts of pictures.
std::vector<Piece> visiblePieces(const DrawList& sprites, const Rect& area);

}  // namespace duskmoor
