#include "pack/Atlas.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/Packing.h"

namespace duskmoor::pack {

namespace {

constexpr int gutter = 1;  // repeats a picture's edge, so that filtering never reaches a neighbour
constexpr int largestPage = 2048;
// Of what hides, or shows nothing. More would cut what is drawn into more pieces than it saves in pixels.
constexpr std::size_t patchesAPicture = 4;
constexpr double leastPatch = 400;  // square points

using Rgba = std::array<std::uint8_t, 4>;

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

Bytes encodePng(const std::vector<Bitmap>& bitmaps, const Sheet& sheet) {
  std::vector<Rgba> pixels(static_cast<std::size_t>(sheet.width) * sheet.height);
  for (const Spot& spot : sheet.spots) {
    const Bitmap& bitmap = bitmaps[spot.item];
    for (int y = 0; y < bitmap.height + 2 * gutter; ++y) {
      for (int x = 0; x < bitmap.width + 2 * gutter; ++x) {
        pixels[static_cast<std::size_t>(spot.y + y) * sheet.width + spot.x + x] =
            straightColour(bitmap, x - gutter, y - gutter);
      }
    }
  }
  return writePng(pixels, sheet.width, sheet.height);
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
  std::vector<Size> sizes;
  sizes.reserve(bitmaps.size());
  for (const Bitmap& bitmap : bitmaps) sizes.push_back({bitmap.width + 2 * gutter, bitmap.height + 2 * gutter});
  for (const Sheet& sheet : packSheets(sizes, largestPage)) {
    for (const Spot& spot : sheet.spots) {
      const Bitmap& bitmap = bitmaps[spot.item];
      const double left = spot.x + gutter;
      const double top = spot.y + gutter;
      Picture& picture = atlas.data.pictures[spot.item];
      picture = {.page = static_cast<int>(atlas.pngs.size()),
                 .source = {left, top, left + bitmap.width, top + bitmap.height},
                 .bounds = bitmap.bounds,
                 .opaque = bitmap.opaque(),
                 .cores = bitmap.patches(255, patchesAPicture, leastPatch),
                 .gaps = bitmap.patches(0, patchesAPicture, leastPatch)};
      addMask(bitmap, picture, atlas.data.masks);
    }
    atlas.data.pages.push_back({.width = sheet.width, .height = sheet.height});
    atlas.pngs.push_back(encodePng(bitmaps, sheet));
  }
  return atlas;
}

}  // namespace duskmoor::pack
