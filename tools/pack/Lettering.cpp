/*
 * Lays out text with Pango and paints it through Cairo as a bitmap centred on the origin. The
 * constructor reads the style from a clip's settings. paint() wraps the text, evens out its lines
 * and then strokes and fills the glyphs as one path, while advance() measures the text unwrapped.
 */
#include "pack/Lettering.h"

#include <pango/pangocairo.h>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its settings behind offsets, not pointers, so LeakSanitizer takes them for lost.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig";
}
#endif

namespace duskmoor::pack {

namespace {

constexpr const char* typeface = "Comic Neue";
constexpr unsigned plum = 0x35203f;

template <class T>
using Object = std::unique_ptr<T, void (*)(gpointer)>;

// A wrapWidth of 0 or less leaves the text unwrapped, apart from its own line breaks.
Object<PangoLayout> layOut(const std::string& text, double size, double wrapWidth) {
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  // Pango would quietly substitute another font for a missing one.
  if (pango_font_map_get_family(fonts, typeface) == nullptr) {
    throw std::runtime_error(std::string("the typeface ") + typeface + " is not installed");
  }
  const Object<PangoContext> context(pango_font_map_create_context(fonts), g_object_unref);
  pango_context_set_round_glyph_positions(context.get(), FALSE);
  Object<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, typeface);
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  // An absolute size is not scaled by the font map's resolution, so `size` means the same units as
  // the drawing.
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  // The layout keeps a copy of the description.
  pango_font_description_free(font);

  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  if (wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(wrapWidth));
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

// The narrowest width that breaks the text into no more lines than `wrapWidth` does, so that the last line is not left
// with a word on its own.
Object<PangoLayout> layOutEvenly(const std::string& text, double size, double wrapWidth) {
  Object<PangoLayout> layout = layOut(text, size, wrapWidth);
  const int lines = pango_layout_get_line_count(layout.get());
  if (wrapWidth <= 0 || lines < 2) return layout;
  double narrow = wrapWidth / lines;
  double wide = wrapWidth;
  // A binary search in which `wide` always keeps the line count, as only a width with no more
  // lines replaces it. For two lines at 300 it starts between 150 and 300 and ends after eight
  // halvings, with less than one unit between them.
  while (wide - narrow > 1) {
    const double middle = (narrow + wide) / 2;
    (pango_layout_get_line_count(layOut(text, size, middle).get()) > lines ? narrow : wide) = middle;
  }
  return layOut(text, size, wide);
}

// Measures the logical box, which covers line height and spacing rather than the ink alone.
Rect extents(PangoLayout* layout) {
  PangoRectangle box;
  pango_layout_get_extents(layout, nullptr, &box);
  return {pango_units_to_double(box.x), pango_units_to_double(box.y), pango_units_to_double(box.x + box.width),
          pango_units_to_double(box.y + box.height)};
}

// Takes the colour as 0xRRGGBB and keeps the path, so that the next stroke or fill can use it
// again.
void stroke(cairo_t* cairo, unsigned colour, double width) {
  cairo_set_source_rgb(cairo, (colour >> 16U & 255U) / 255.0, (colour >> 8U & 255U) / 255.0, (colour & 255U) / 255.0);
  cairo_set_line_width(cairo, width);
  cairo_stroke_preserve(cairo);
}

}  // namespace

// The default width of 0 means no wrapping.
Lettering::Lettering(const Node& clip)
    : size_(clip["size"].numberOr(24)),
      wrapWidth_(clip["width"].numberOr(0)),
      colour_(clip["color"] ? clip["color"].colour() : plum) {
  if (size_ < 1 || size_ > 400) clip["size"].fail("size must be from 1 to 400");
  if (clip["outline"]) outline_ = clip["outline"].colour();
}

Bitmap Lettering::paint(const std::string& text) const {
  const Object<PangoLayout> layout = layOutEvenly(text, size_, wrapWidth_);
  const Rect box = extents(layout.get());
  // One extra `size` on each side leaves room for strokes and for ink outside of the logical box.
  // At size 24 the outline is 6 wide and reaches 3 beyond the glyphs, within a margin of 24.
  const Point half{box.width() / 2 + size_, box.height() / 2 + size_};
  return Bitmap::paint({-half.x, -half.y, half.x, half.y}, standardDensity, [&](cairo_t* cairo) {
    // Wrapped lines are centred within the wrap width, so the box need not start at 0; moving by
    // its centre accounts for that.
    cairo_move_to(cairo, -box.centre().x, -box.centre().y);
    pango_cairo_layout_path(cairo, layout.get());
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first, so that the letters cover its inner half.
    if (outline_) stroke(cairo, *outline_, 2 + size_ / 6);
    // Even the bold weight is thin beside the drawings' outlines.
    stroke(cairo, colour_, size_ / 40);
    // Uses the colour that the stroke before it has set.
    cairo_fill(cairo);
  });
}

// An outline adds a twelfth of the size, which is 2 at size 24.
double Lettering::advance(const std::string& text) const {
  return extents(layOut(text, size_, 0).get()).width() + (outline_ ? size_ / 12 : 0);
}

}  // namespace duskmoor::pack
