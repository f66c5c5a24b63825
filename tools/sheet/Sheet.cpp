/*
 * Draws rows of captioned cells onto one PNG. `writeSheet` first measures: `viewOf` finds the
 * frame that the cells of a row share, and a pen places them from left to right, wrapping to new
 * lines. Only then is the size of the surface known, and `Painter` draws the placed cells onto it.
 * Pictures are cut from their texture pages and tinted on first use, then kept for the rest of the
 * sheet.
 */
#include "sheet/Sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

namespace duskmoor::sheet {

namespace {

constexpr double captionHeight = 16;
constexpr double gap = 6;
constexpr double widestSheet = 1700;

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface own(cairo_surface_t* surface) {
  return {surface, cairo_surface_destroy};
}

Surface decode(const Bytes& png) {
  std::span<const std::uint8_t> unread(png);
  // Takes the next `length` bytes off the front of `rest`. Too few left is an error, which cairo
  // keeps as the status of the surface.
  const auto read = [](void* closure, unsigned char* data, unsigned length) {
    auto& rest = *static_cast<std::span<const std::uint8_t>*>(closure);
    if (length > rest.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, rest.data(), length);
    rest = rest.subspan(length);
    return CAIRO_STATUS_SUCCESS;
  };
  return own(cairo_image_surface_create_from_png_stream(read, &unread));
}

void addRectangle(cairo_t* cairo, const Rect& rect) {
  cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
}

void write(cairo_t* cairo, const std::string& text, Point at) {
  cairo_move_to(cairo, at.x, at.y);
  cairo_show_text(cairo, text.c_str());
  // Showing text leaves a current point behind; it is dropped so that the next shape starts from
  // an empty path.
  cairo_new_path(cairo);
}

// What the row ever shows; for a whole scene, the stage.
Rect viewOf(const Row& row) {
  constexpr Rect stage{0, 0, 800, 480};
  std::optional<Rect> view;
  for (const Cell& cell : row) {
    for (const Sprite& sprite : cell.sprites) {
      Rect box = sprite.matrix * sprite.picture->bounds;
      if (sprite.crop) box = box.intersected(*sprite.crop);
      // One sprite that covers the stage settles the view for the whole row.
      if (box.intersected(stage) == stage) return stage;
      if (!box.empty()) view = view ? view->united(box) : box;
    }
  }
  const Rect box = view.value_or(Rect{});
  // Views are at least 100 units wide: a box from 10 to 30 gives a view from -30 to 70.
  const double halfWidth = std::max(box.width() / 2, 50.0);
  return {box.centre().x - halfWidth, box.top - 2, box.centre().x + halfWidth, box.bottom + 2};
}

class Painter {
 public:
  void paint(cairo_t* cairo, const Cell& cell, const Rect& view, Point corner, double zoom) {
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 0.2, 0.12, 0.25);
    write(cairo, cell.caption, corner + Point{2, captionHeight - 4});
    cairo_translate(cairo, corner.x, corner.y + captionHeight);
    cairo_scale(cairo, zoom, zoom);
    // The transforms act on a point in reverse: the view's corner moves to 0, is zoomed, and then
    // lands below the caption. At zoom 2 a point 5 units right of `view.left` is drawn 10 pixels
    // right of `corner`. The caption came before the scaling and keeps its size.
    cairo_translate(cairo, -view.left, -view.top);
    addRectangle(cairo, view);
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, 0.66, 0.6, 0.76);
    cairo_paint(cairo);
    for (const Sprite& sprite : cell.sprites) paint(cairo, sprite);
    cairo_set_source_rgb(cairo, 0, 1, 1);
    cairo_set_line_width(cairo, 1);
    for (const auto& [name, area] : cell.areas) {
      addRectangle(cairo, area);
      cairo_stroke(cairo);
      write(cairo, name, {area.left + 2, area.top + 11});
    }
    cairo_restore(cairo);
  }

 private:
  void paint(cairo_t* cairo, const Sprite& sprite) {
    // A matrix without an inverse would put the cairo context in an error state, and nothing more
    // would be drawn.
    if (!sprite.matrix.inverse()) return;
    cairo_save(cairo);
    // The crop is set before the sprite's matrix, so it is in the view's coordinates, as in
    // `viewOf`.
    if (sprite.crop) {
      addRectangle(cairo, *sprite.crop);
      cairo_clip(cairo);
    }
    const auto [a, b, c, d, tx, ty] = sprite.matrix;
    const cairo_matrix_t matrix{a, b, c, d, tx, ty};
    const Picture& picture = *sprite.picture;
    cairo_transform(cairo, &matrix);
    cairo_translate(cairo, picture.bounds.left, picture.bounds.top);
    // Fits the source pixels to the bounds: 200 pixels across 100 units are scaled by 0.5.
    cairo_scale(cairo, picture.bounds.width() / picture.source.width(),
                picture.bounds.height() / picture.source.height());
    cairo_set_source_surface(cairo, cutOut(sprite), 0, 0);
    cairo_paint_with_alpha(cairo, sprite.opacity);
    cairo_restore(cairo);
  }

  cairo_surface_t* cutOut(const Sprite& sprite) {
    const auto found = pictures_.find({sprite.picture, sprite.tint});
    if (found != pictures_.end()) return found->second.get();
    if (!pages_.contains(sprite.texture)) pages_.emplace(sprite.texture, decode(sprite.texture->png.read()));

    const Rect& source = sprite.picture->source;
    const auto width = static_cast<int>(source.width());
    const auto height = static_cast<int>(source.height());
    Surface surface = own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cairo = cairo_create(surface.get());
    cairo_set_source_surface(cairo, pages_.at(sprite.texture).get(), -source.left, -source.top);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    // Cairo has to finish its drawing before the pixels are changed by hand, and be told of the
    // change afterwards. Rows of this format have no padding, so one span covers them all.
    cairo_surface_flush(surface.get());
    for (std::uint32_t& pixel : std::span(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
                                          static_cast<std::size_t>(width) * height)) {
      pixel = (pixel & 0xff000000U) | tinted(pixel, sprite.tint);
    }
    cairo_surface_mark_dirty(surface.get());
    return pictures_.emplace(std::pair(sprite.picture, sprite.tint), std::move(surface)).first->second.get();
  }

  // Both caches are keyed by address, so textures and pictures must stay in place while the
  // painter lives.
  std::map<const Texture*, Surface> pages_;
  std::map<std::pair<const Picture*, Rgb>, Surface> pictures_;
};

}  // namespace

void writeSheet(const std::string& file, const std::vector<Row>& rows, double zoom) {
  struct Placed {
    const Cell* cell;
    Rect view;
    Point corner;
  };
  std::vector<Placed> placed;
  Point pen{gap, gap};
  Point size{1, 1};
  for (const Row& row : rows) {
    const Rect view = viewOf(row);
    const Point cellSize{view.width() * zoom + gap, view.height() * zoom + captionHeight + gap};
    for (const Cell& cell : row) {
      // The first cell asks for room for the entire row, the others only for themselves. Four
      // cells of 500 thus leave a line already begun; three fit on the new one and the fourth
      // wraps.
      const double needed = cellSize.x * static_cast<double>(&cell == row.data() ? row.size() : 1);
      // `size.y` is the bottom of all cells so far, so a new line clears the tallest. At the left
      // edge nothing wraps, since a new line would give no more room.
      if (pen.x > gap && pen.x + needed > widestSheet) pen = {gap, size.y};
      placed.push_back({&cell, view, pen});
      pen.x += cellSize.x;
      size = {std::max(size.x, pen.x), std::max(size.y, pen.y + cellSize.y)};
    }
  }

  const Surface surface =
      own(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.x), static_cast<int>(size.y)));
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
  cairo_set_source_rgb(cairo.get(), 0.96, 0.92, 0.86);
  cairo_paint(cairo.get());
  cairo_set_font_size(cairo.get(), 12);
  Painter painter;
  for (const Placed& each : placed) painter.paint(cairo.get(), *each.cell, each.view, each.corner, zoom);
  // This also reports a surface that could not be created, since cairo keeps the error in its
  // status.
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace duskmoor::sheet
