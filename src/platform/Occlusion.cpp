#include "platform/Occlusion.h"

#include <algorithm>
#include <array>

namespace duskmoor {
namespace {

// Square points. Cutting out less would cost more in triangles than it saves in pixels.
constexpr double worthCutting = 1200;

bool isUpright(const Sprite& sprite) {
  return sprite.matrix.b == 0 && sprite.matrix.c == 0;
}

// Of the area, what the sprite's crop lets it draw on.
Rect shownArea(const Sprite& sprite, const Rect& area) {
  return sprite.crop ? sprite.crop->intersected(area) : area;
}

Rect shownPart(const Sprite& sprite, const Rect& part, const Rect& area) {
  return (sprite.matrix * part).intersected(shownArea(sprite, area));
}

// The largest upright rectangle about the middle of a turned core, in the shape of the box around it, that lies
// wholly inside the core.
Rect uprightInside(const Matrix& matrix, const Rect& core) {
  const auto toPicture = matrix.inverse();
  if (!toPicture) return {};
  const Rect box = matrix * core;
  const Point middle = box.centre();
  const auto within = [&](double share) {
    const Point half{box.width() / 2 * share, box.height() / 2 * share};
    return std::ranges::all_of(std::array{Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}, [&](Point corner) {
      return core.contains(*toPicture * (middle + Point{corner.x * half.x, corner.y * half.y}));
    });
  };
  double fits = 0;
  double fitsNot = 1;
  for (int step = 0; step < 8; ++step) {
    const double share = (fits + fitsNot) / 2;
    (within(share) ? fits : fitsNot) = share;
  }
  const Point half{box.width() / 2 * fits, box.height() / 2 * fits};
  return {middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
}

// What of the area a sprite's core hides.
Rect hiddenBy(const Sprite& sprite, const Rect& core, const Rect& area) {
  return isUpright(sprite) ? shownPart(sprite, core, area)
                           : uprightInside(sprite.matrix, core).intersected(shownArea(sprite, area));
}

// `worth` is the least area to cut out.
void cutOut(std::vector<Rect>& parts, const Rect& unwanted, double worth) {
  for (std::size_t index = parts.size(); index-- > 0;) {
    const Rect whole = parts[index];
    const Rect hole = whole.intersected(unwanted);
    if (hole.area() < worth) continue;
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(index));
    for (const Rect& rest :
         {Rect{whole.left, whole.top, whole.right, hole.top}, Rect{whole.left, hole.top, hole.left, hole.bottom},
          Rect{hole.right, hole.top, whole.right, hole.bottom},
          Rect{whole.left, hole.bottom, whole.right, whole.bottom}}) {
      if (!rest.empty()) parts.push_back(rest);
    }
  }
}

// Only an upright sprite is cut: the seams of a turned one could show.
std::vector<Rect> partsToDraw(const Sprite& sprite, const std::vector<Rect>& covers) {
  std::vector<Rect> parts{sprite.picture->bounds};
  const auto toPicture = sprite.matrix.inverse();
  if (!toPicture || !isUpright(sprite)) return parts;
  const double worth = worthCutting * std::abs(toPicture->a * toPicture->d);
  for (const Rect& gap : sprite.picture->gaps) cutOut(parts, gap, worth);
  for (const Rect& cover : covers) cutOut(parts, *toPicture * cover, worth);
  return parts;
}

}  // namespace

bool isSolid(const Sprite& sprite) {
  return sprite.picture->opaque && sprite.opacity >= 1;
}

bool hidesAll(const Sprite& sprite, const Rect& area) {
  return isSolid(sprite) && isUpright(sprite) && shownPart(sprite, sprite.picture->bounds, area) == area;
}

std::vector<Piece> visiblePieces(const DrawList& sprites, const Rect& area) {
  std::vector<Piece> pieces;
  std::vector<Rect> covers;
  for (std::size_t index = sprites.size(); index-- > 0;) {
    const Sprite& sprite = sprites[index];
    const Rect box = shownPart(sprite, sprite.picture->bounds, area);
    const auto hidesIt = [&](const Rect& cover) { return box.intersected(cover) == box; };
    if (sprite.opacity <= 0 || box.empty() || std::ranges::any_of(covers, hidesIt)) continue;

    for (const Rect& part : partsToDraw(sprite, covers)) pieces.push_back({&sprite, part});
    if (hidesAll(sprite, area)) break;
    if (sprite.opacity < 1) continue;
    for (const Rect& core : sprite.picture->cores) {
      // A little smaller, since a crop ends on whole pixels.
      const Rect cover = hiddenBy(sprite, core, area).inset(1);
      if (cover.area() >= worthCutting) covers.push_back(cover);
    }
  }
  std::ranges::reverse(pieces);
  return pieces;
}

}  // namespace duskmoor
