/*
 * Walks the clip tree by Views, each a clip with its ancestors' matrix, opacity, tint and crop
 * already worked in. viewOf builds one from the root down through enter; drawing, bounds and
 * picking then go on from it through visibleChildren. Drawing paints a clip's own pictures before
 * its children, lowest z first. hit goes the other way, so that what is painted last is picked
 * first.
 */
#include "runtime/Scene.h"

#include <algorithm>

namespace duskmoor {

namespace {

Rect within(const Rect& rect, const std::optional<Rect>& crop) {
  return crop ? rect.intersected(*crop) : rect;
}

}  // namespace

Scene::View Scene::viewOf(const Clip& clip) const {
  return enter(clip.parent_ != nullptr ? viewOf(*clip.parent_) : View{}, clip);
}

Scene::View Scene::enter(View view, const Clip& child) const {
  const Layer* layer = child.layer_;
  Placement placement = poser_.placementOf(child);
  // Undoes the mirroring of the ancestors. Under a parent with scaleX -1, an upright child's 1
  // becomes -1, so the two cancel and mirroredX is false again below it. A mirror on one axis also
  // reverses rotation; mirrors on both don't.
  if (layer != nullptr && layer->upright) {
    if (view.mirroredX) placement.scaleX = -placement.scaleX;
    if (view.mirroredY) placement.scaleY = -placement.scaleY;
    if (view.mirroredX != view.mirroredY) placement.rotation = -placement.rotation;
  }
  // Picking hands out clips to act on; the scene itself changes none.
  view.clip = const_cast<Clip*>(&child);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  view.matrix = view.matrix * placement.matrix(layer != nullptr ? layer->pivot : Point{});
  view.opacity *= std::clamp(placement.opacity, 0.0, 1.0);
  // Not added up, as z only orders siblings.
  view.z = placement.z;
  view.mirroredX = view.mirroredX != (placement.scaleX < 0);
  view.mirroredY = view.mirroredY != (placement.scaleY < 0);
  if (layer != nullptr && layer->tint != white) view.tint = tinted(view.tint, layer->tint);
  // Needs the new matrix, since the crop is given in the child's own space.
  if (child.crop_) view.crop = within(view.matrix * *child.crop_, view.crop);
  return view;
}

std::vector<Scene::View> Scene::visibleChildren(const View& view) const {
  std::vector<View> children;
  children.reserve(view.clip->children_.size());
  for (const auto& child : view.clip->children_) {
    if (child->visible_) children.push_back(enter(view, *child));
  }
  // Stable, so that children of equal z keep their order in the list.
  if (!std::ranges::is_sorted(children, {}, &View::z)) std::ranges::stable_sort(children, {}, &View::z);
  return children;
}

void Scene::drawOwn(const View& view, DrawList& list) {
  if (view.opacity <= 0) return;
  const Clip& clip = *view.clip;
  const Movie& movie = clip.library_.movie();
  const auto add = [&](int index, const Matrix& matrix) {
    const Picture& picture = movie.data().pictures[index];
    // The sprite points into the movie, which must outlive the list.
    list.push_back({&movie.texture(picture), &picture, matrix, view.opacity, view.tint, view.crop});
  };

  if (clip.symbol_.picture) add(*clip.symbol_.picture, view.matrix);
  if (const auto& field = clip.symbol_.field) {
    const auto glyph = [&](char letter) { return field->glyphs[TextField::alphabet.find(letter)]; };
    double pen = 0;
    // Starts the line at minus anchor times its width. Advances of 10 and 20 with an anchor of 0.5
    // start it at -15, and the glyphs, placed by their middles, go to -10 and 5.
    for (const char letter : clip.text_) pen -= glyph(letter).advance * field->anchor;
    for (const char letter : clip.text_) {
      add(glyph(letter).picture, view.matrix * Matrix{.tx = pen + glyph(letter).advance / 2});
      pen += glyph(letter).advance;
    }
  }
  if (clip.still_) {
    // A copy, as the stored sprites stay in the clip's own space.
    for (Sprite sprite : *clip.still_) {
      sprite.matrix = view.matrix * sprite.matrix;
      sprite.opacity *= view.opacity;
      sprite.crop = sprite.crop ? within(view.matrix * *sprite.crop, view.crop) : view.crop;
      list.push_back(sprite);
    }
  }
}

DrawList Scene::draw(const Clip& clip) const {
  DrawList list;
  // Only the clip's own flag counts here, while bounds asks its ancestors too.
  if (clip.visible_) draw(viewOf(clip), list);
  return list;
}

void Scene::draw(const View& view, DrawList& list) const {
  // Opacity multiplies downwards, so nothing below could show either.
  if (view.opacity <= 0) return;
  drawOwn(view, list);
  for (const View& child : visibleChildren(view)) draw(child, list);
}

// A rectangle that counts as the clip's own, painted or not.
std::optional<Rect> Scene::solidArea(const Clip& clip) {
  return clip.still_ ? clip.crop_ : clip.symbol_.area;
}

std::optional<Rect> Scene::bounds(const Clip& clip) const {
  for (const Clip* shown = &clip; shown != nullptr; shown = shown->parent_) {
    if (!shown->visible_) return std::nullopt;
  }
  std::optional<Rect> box;
  grow(viewOf(clip), box);
  return box;
}

void Scene::grow(const View& view, std::optional<Rect>& box) const {
  const auto add = [&](const Rect& rect) {
    const Rect shown = within(rect, view.crop);
    if (!shown.empty()) box = box ? box->united(shown) : shown;
  };
  DrawList own;
  drawOwn(view, own);
  for (const Sprite& sprite : own) add(sprite.matrix * sprite.picture->bounds);
  // Counts even at zero opacity, where drawOwn adds nothing.
  if (const auto area = solidArea(*view.clip)) add(view.matrix * *area);
  for (const View& child : visibleChildren(view)) grow(child, box);
}

bool Scene::ownDrawingCovers(const View& view, Point point) {
  if (const auto area = solidArea(*view.clip)) {
    // Without an inverse the clip is flattened, and no point hits it.
    const auto toClip = view.matrix.inverse();
    return toClip && area->contains(*toClip * point);
  }
  DrawList own;
  drawOwn(view, own);
  return std::ranges::any_of(own, [&](const Sprite& sprite) {
    const auto toPicture = sprite.matrix.inverse();
    return toPicture && view.clip->library_.movie().covers(*sprite.picture, *toPicture * point);
  });
}

Clip* Scene::pick(Clip& root, Point point) const {
  if (!root.visible_) return nullptr;
  const Hit found = hit(viewOf(root), point);
  // Unnamed drawing that no clip on the way up has taken falls to the root.
  return found.drawing ? &root : found.target;
}

Scene::Hit Scene::hit(const View& view, Point point) const {
  Clip& clip = *view.clip;
  if (clip.presses_ == Presses::none || (view.crop && !view.crop->contains(point))) return {};
  // A clip that listens for presses stands for itself, named or not.
  const bool isTarget = !clip.name_.empty() || clip.events_ != nullptr;
  const Hit itself = isTarget ? Hit{.target = &clip} : Hit{.drawing = true};

  for (std::vector<View> children = visibleChildren(view); !children.empty(); children.pop_back()) {
    const Hit found = hit(children.back(), point);
    // A clip that keeps presses from its children answers in their place.
    if (found.target != nullptr) return clip.childrenTakePresses() ? found : itself;
    // If this clip takes no presses, unnamed drawing lets the point through to the siblings
    // beneath.
    if (found.drawing && clip.takesPresses()) return itself;
  }
  return clip.takesPresses() && ownDrawingCovers(view, point) ? itself : Hit{};
}

}  // namespace duskmoor
