#pragma once

#include "runtime/Poser.h"

namespace duskmoor {

// The tree of clips as it looks at one instant. Drawing, picking and bounds all see the same picture through it.
class Scene {
 public:
  explicit Scene(double betweenTicks = 0) : poser_(betweenTicks) {}

  DrawList draw(const Clip& clip) const;
  std::optional<Rect> bounds(const Clip& clip) const;
  // The clip within `root` that takes a press at the point, or null.
  Clip* pick(Clip& root, Point point) const;
  Matrix toStage(const Clip& clip) const { return viewOf(clip).matrix; }

 private:
  // A clip, with all that its ancestors do to it.
  struct View {
    Clip* clip = nullptr;
    Matrix matrix;
    double opacity = 1;
    double z = 0;
    Rgb tint = white;
    std::optional<Rect> crop;
    bool mirroredX = false;
    bool mirroredY = false;
  };

  struct Hit {
    Clip* target = nullptr;
    bool drawing = false;  // unnamed drawing, for the nearest named ancestor to take
  };

  View viewOf(const Clip& clip) const;
  View enter(View view, const Clip& child) const;
  std::vector<View> visibleChildren(const View& view) const;

  static void drawOwn(const View& view, DrawList& list);
  static std::optional<Rect> solidArea(const Clip& clip);
  static bool ownDrawingCovers(const View& view, Point point);
  void draw(const View& view, DrawList& list) const;
  void grow(const View& view, std::optional<Rect>& box) const;
  Hit hit(const View& view, Point point) const;

  Poser poser_;
};

}  // namespace duskmoor
