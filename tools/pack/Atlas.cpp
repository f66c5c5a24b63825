#include "pack/Atlas.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace duskmoor::pack {

namespace {

constexpr int gutter = 1;  // repeats a picture's edge, so that filtering never reaches a neighbour
constexpr int largestPage = 2048;
// Of what hides, or shows nothing. More would cut what is drawn into more pieces than it saves in pixels.
constexpr std::size_t patchesAPicture = 4;
constexpr double leastPatch = 400;  // square points

using Rgba = std::array<std::uint8_t, 4>;

struct Slot {
  std::size_t bitmap;
  int x;
  int y;
};

struct Layout {
  int width = 0;
  int height = 0;
  std::vector<Slot> slots;
  std::vector<std::size_t> leftOver;
};

// Drops each bitmap, the tallest first, where the skyline is lowest.
Layout layOut(const std::vector<Bitmap>& bitmaps, const std::vector<std::size_t>& order, int width) {
  Layout layout;
  std::vector<int> skyline(width);
  for (const std::size_t index : order) {
    const int wide = bitmaps[index].width + 2 * gutter;
    const int high = bitmaps[index].height + 2 * gutter;
    Slot best{index, 0, Atlas::largestSide};
    for (int x = 0; x + wide <= width; ++x) {
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + wide);
      if (y < best.y) best = {index, x, y};
    }
    if (best.y > 0 && best.y + high > largestPage) {
      layout.leftOver.push_back(index);
      continue;
    }
    std::fill_n(skyline.begin() + best.x, wide, best.y + high);
    layout.width = std::max(layout.width, best.x + wide);
    layout.height = std::max(layout.height, best.y + high);
    layout.slots.push_back(best);
  }
  return layout;
}

Layout tightestLayout(const std::vector<Bitmap>& bitmaps, const std::vector<std::size_t>& order) {
  int width = 0;
  for (const std::size_t index : order) width = std::max(width, bitmaps[index].width + 2 * gutter);
  const auto cost = [](const Layout& layout) {
    return std::pair(layout.leftOver.size(), layout.width * layout.height);
  };
  Layout best = layOut(bitmaps, order, width);
  for (width += 64; width <= largestPage; width += 64) {
    Layout tried = layOut(bitmaps, order, width);
    if (cost(tried) < cost(best)) best = std::move(tried);
  }
  return best;
}

// A clear pixel takes a neighbour's colour, or filtering would darken every edge.
Rgba straightColour(const Bitmap& bitmap, int x, int y) {
  const auto near = [&](int dx, int dy) {
    return bitmap.at(std::clamp(x + dx, 0, bitmap.width - 1), std::clamp(y + dy, 0, bitmap.height - 1));
  };
  const std::uint32_t own = near(0, 0);
  const std::uint32_t pixel = own != 0 ? own
                                       : std::max({near(-1, -1), near(0, -1), near(1, -1), near(-1, 0), near(1, 0),
                                                   near(-1, 1), near(0, 1), near(1, 1)});
  const std::uint32_t alpha = std::max(pixel >> 24U, 1U);
  const auto channel = [&](unsigned shift) {
    return static_cast<std::uint8_t>(((pixel >> shift & 255U) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(own >> 24U)};
}

void appendToBytes(png_structp writer, png_bytep data, png_size_t size) {
  auto& png = *static_cast<Bytes*>(png_get_io_ptr(writer));
  png.insert(png.end(), data, data + size);
}

// Rows without filters: flat paint packs as small that way, and a page decodes in half the time, which a player
// waits for on entering a room.
Bytes writePng(const std::vector<Rgba>& pixels, int width, int height) {
  Bytes png;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  // libpng reports its errors by a long jump back to here.
  if (writer == nullptr || info == nullptr || setjmp(png_jmpbuf(writer)) != 0) {  // NOLINT(cert-err52-cpp)
    png_destroy_write_struct(&writer, &info);
    throw std::runtime_error("cannot write a page");
  }
  png_set_write_fn(writer, &png, appendToBytes, nullptr);
  png_set_IHDR(writer, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(writer, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(writer, reinterpret_cast<png_const_bytep>(pixels.data() + static_cast<std::size_t>(y) * width));
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return png;
}

Bytes encodePng(const std::vector<Bitmap>& bitmaps, const Layout& layout) {
  std::vector<Rgba> pixels(static_cast<std::size_t>(layout.width) * layout.height);
  for (const Slot& slot : layout.slots) {
    const Bitmap& bitmap = bitmaps[slot.bitmap];
    for (int y = 0; y < bitmap.height + 2 * gutter; ++y) {
      for (int x = 0; x < bitmap.width + 2 * gutter; ++x) {
        pixels[static_cast<std::size_t>(slot.y + y) * layout.width + slot.x + x] =
            straightColour(bitmap, x - gutter, y - gutter);
      }
    }
  }
  return writePng(pixels, layout.width, layout.height);
}

// Faint paint, such as a glow, takes no presses.
void addMask(const Bitmap& bitmap, Picture& picture, Bytes& masks) {
  constexpr std::uint32_t solid = 100;
  picture.mask = static_cast<int>(masks.size());
  masks.resize(masks.size() + picture.maskBytes());
  const int columns = picture.maskColumns();
  const int rows = picture.maskRows();
  for (int bit = 0; bit < columns * rows; ++bit) {
    const int x = (bit % columns * 2 + 1) * bitmap.width / (columns * 2);
    const int y = (bit / columns * 2 + 1) * bitmap.height / (rows * 2);
    if (bitmap.at(x, y) >> 24U >= solid) masks[picture.mask + bit / 8] |= 1U << (bit % 8U);
  }
}

}  // namespace

Atlas Atlas::of(const std::vector<Bitmap>& bitmaps) {
  Atlas atlas;
  atlas.data.pictures.resize(bitmaps.size());
  std::vector<std::size_t> waiting(bitmaps.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  std::ranges::stable_sort(waiting, std::greater(), [&](std::size_t index) { return bitmaps[index].height; });

  while (!waiting.empty()) {
    const Layout layout = tightestLayout(bitmaps, waiting);
    for (const Slot& slot : layout.slots) {
      const Bitmap& bitmap = bitmaps[slot.bitmap];
      const double left = slot.x + gutter;
      const double top = slot.y + gutter;
      Picture& picture = atlas.data.pictures[slot.bitmap];
      picture = {.page = static_cast<int>(atlas.pngs.size()),
                 .source = {left, top, left + bitmap.width, top + bitmap.height},
                 .bounds = bitmap.bounds,
                 .opaque = bitmap.opaque(),
                 .cores = bitmap.patches(255, patchesAPicture, leastPatch),
                 .gaps = bitmap.patches(0, patchesAPicture, leastPatch)};
      addMask(bitmap, picture, atlas.data.masks);
    }
    atlas.data.pages.push_back({.width = layout.width, .height = layout.height});
    atlas.pngs.push_back(encodePng(bitmaps, layout));
    waiting = layout.leftOver;
  }
  return atlas;
}

}  // namespace duskmoor::pack
