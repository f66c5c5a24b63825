/*
 * Does the arithmetic that places rectangles and nested clips on a plane. A placement becomes a
 * matrix, matrices multiply from parent to child, and the product carries points and boxes
 * outwards, while the inverse carries them back. Nothing here keeps state, and degenerate input
 * shows in the result: an empty rectangle or no inverse.
 */
#include "runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace duskmoor {

Rect Rect::united(const Rect& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

// Rectangles that do not meet give one with its edges crossed, which `empty()` reports and
// `area()` counts as 0.
Rect Rect::intersected(const Rect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

// The product applies `inner` first, so the inner translation has to pass through the whole outer
// matrix, while the other four numbers combine without it.
Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = *this * Point{inner.tx, inner.ty};
  return {.a = a * inner.a + c * inner.b,
          .b = b * inner.a + d * inner.b,
          .c = a * inner.c + c * inner.d,
          .d = b * inner.c + d * inner.d,
          .tx = origin.x,
          .ty = origin.y};
}

Rect Matrix::operator*(const Rect& rect) const {
  // The centre maps exactly, and absolute values add up the furthest reach on each axis. A 10 by 4
  // box turned by 90 degrees gets half-sizes 2 and 5.
  const Point centre = *this * rect.centre();
  const double halfWidth = (std::abs(a) * rect.width() + std::abs(c) * rect.height()) / 2;
  const double halfHeight = (std::abs(b) * rect.width() + std::abs(d) * rect.height()) / 2;
  return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

std::optional<Matrix> Matrix::inverse() const {
  const double determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-12) return std::nullopt;
  const Matrix turned{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // The translation was applied last, so it is undone first, before the inverted linear part.
  return turned * Matrix{.tx = -tx, .ty = -ty};
}

Matrix Placement::matrix(Point pivot) const {
  const double radians = rotation * std::numbers::pi / 180;
  const double cos = rotation == 0 ? 1 : std::cos(radians);
  const double sin = rotation == 0 ? 0 : std::sin(radians);
  Matrix matrix{cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
  // `matrix` still has no translation here. The origin is chosen so that the pivot lands on itself
  // plus (x, y): with scale 2 and pivot (10, 0) it is -10, and 10 goes to 20 - 10 = 10.
  const Point origin = Point{x, y} + pivot - matrix * pivot;
  matrix.tx = origin.x;
  matrix.ty = origin.y;
  return matrix;
}

// Angles mix as plain numbers, so 350 to 10 turns back through 180 and not the short way. A share
// above 1, as `back` gives, goes past `to`. `z` cannot blend and switches halfway.
Placement mix(const Placement& from, const Placement& to, double share) {
  const auto between = [&](double Placement::*field) { return std::lerp(from.*field, to.*field, share); };
  return {.x = between(&Placement::x),
          .y = between(&Placement::y),
          .scaleX = between(&Placement::scaleX),
          .scaleY = between(&Placement::scaleY),
          .rotation = between(&Placement::rotation),
          .opacity = between(&Placement::opacity),
          .z = share < 0.5 ? from.z : to.z};
}

}  // namespace duskmoor
