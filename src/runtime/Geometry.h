#pragma once

#include <optional>

namespace duskmoor {

// In whole pixels: of a screen, a page or a picture.
struct Size {
  int width = 0;
  int height = 0;
};

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool empty() const { return right <= left || bottom <= top; }
  double area() const { return empty() ? 0 : width() * height(); }
  Rect inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix operator*(const Matrix& inner) const;
  // The upright box around the transformed rectangle.
  Rect operator*(const Rect& rect) const;
  // None when the matrix squashes everything flat.
  std::optional<Matrix> inverse() const;
};

// Where a clip stands in its parent.
struct Placement {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double opacity = 1;
  double z = 0;

  Matrix matrix(Point pivot = {}) const;
};

Placement mix(const Placement& from, const Placement& to, double share);

}  // namespace duskmoor
