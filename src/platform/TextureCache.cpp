#include "platform/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace duskmoor {
namespace {

constexpr std::uint64_t framesOfDisuse = 3600;  // about a minute
// As the PNG decoder gives it. OpenGL also takes it three times as fast as B, G, R, A.
constexpr SDL_PixelFormatEnum pageFormat = SDL_PIXELFORMAT_RGBA32;

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// In place, since a page is large.
void premultiply(SDL_Surface& surface) {
  const std::span bytes(static_cast<Uint8*>(surface.pixels), static_cast<std::size_t>(surface.pitch) * surface.h);
  for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
    const int alpha = bytes[pixel + 3];
    if (alpha == SDL_ALPHA_OPAQUE) continue;
    for (Uint8& colour : bytes.subspan(pixel, 3)) colour = static_cast<Uint8>((colour * alpha + 127) / 255);
  }
}

SdlPtr<SDL_Surface> decode(const Bytes& png, bool premultiplied) {
  auto surface = own(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
                     "cannot read a picture");
  if (surface->format->format != pageFormat) {
    surface = own(SDL_ConvertSurfaceFormat(surface.get(), pageFormat, 0), "cannot convert a picture");
  }
  if (premultiplied) premultiply(*surface);
  return surface;
}

struct Spot {
  const Texture* page;
  int x;
  int y;
};

struct SheetLayout {
  int width = 0;
  int height = 0;
  std::vector<Spot> spots;
};

// Sheets of shelves, the tallest pages first, none taller than `largest` unless a page is.
std::vector<SheetLayout> shelved(std::span<const Texture* const> pages, int width, int largest) {
  std::vector<SheetLayout> sheets(1);
  int x = 0;
  int shelfTop = 0;
  int shelfHeight = 0;
  for (const Texture* page : pages) {
    if (x > 0 && x + page->width > width) {
      shelfTop += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    if (shelfTop > 0 && shelfTop + page->height > largest) {
      sheets.emplace_back();
      shelfTop = 0;
    }
    SheetLayout& sheet = sheets.back();
    sheet.spots.push_back({page, x, shelfTop});
    x += page->width;
    shelfHeight = std::max(shelfHeight, page->height);
    sheet.width = std::max(sheet.width, x);
    sheet.height = std::max(sheet.height, shelfTop + shelfHeight);
  }
  return sheets;
}

// The fewest sheets, and of those the least area, of a few widths tried.
std::vector<SheetLayout> shelvedTightly(std::vector<const Texture*> pages, int largest) {
  std::ranges::stable_sort(pages, std::greater{}, &Texture::height);
  const int widest = std::ranges::max(pages, {}, &Texture::width)->width;
  const auto cost = [](const std::vector<SheetLayout>& sheets) {
    double area = 0;
    for (const SheetLayout& sheet : sheets) area += 1.0 * sheet.width * sheet.height;
    return std::pair{sheets.size(), area};
  };
  std::vector<SheetLayout> best = shelved(pages, std::max(widest, largest), largest);
  for (const int width : {widest, 1024, 1536, 2048, 3072}) {
    if (width < widest || width > largest) continue;
    std::vector<SheetLayout> tried = shelved(pages, width, largest);
    if (cost(tried) < cost(best)) best = std::move(tried);
  }
  return best;
}

// Only small pages share a sheet. A sheet takes all its memory at once, before its pages are decoded, so large ones
// would hold too much at once; and it is the many small pages that cost the software renderer time.
std::vector<SheetLayout> layOut(std::span<const Texture* const> pages, int largest) {
  constexpr int largePage = 1 << 18;  // pixels
  std::vector<SheetLayout> sheets;
  std::vector<const Texture*> small;
  for (const Texture* page : pages) {
    if (page->width * page->height < largePage) {
      small.push_back(page);
    } else {
      sheets.push_back({.width = page->width, .height = page->height, .spots = {{page, 0, 0}}});
    }
  }
  if (!small.empty()) std::ranges::move(shelvedTightly(small, largest), std::back_inserter(sheets));
  return sheets;
}

// Every renderer takes textures of this size, and a larger one would hold more than a scene needs.
int largestSheetFor(SDL_Renderer& canvas) {
  constexpr int enough = 4096;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&canvas, &info) != 0 || info.max_texture_width <= 0 || info.max_texture_height <= 0) {
    return enough;
  }
  return std::min({enough, info.max_texture_width, info.max_texture_height});
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& canvas)
    : canvas_(canvas),
      premultiplied_(SDL_SetRenderDrawBlendMode(&canvas, premultipliedBlend()) == 0),
      largestSheet_(largestSheetFor(canvas)) {
  IMG_Init(IMG_INIT_PNG);  // now, and not by several threads at once
}

SDL_BlendMode TextureCache::blendMode() const {
  return premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
}

std::size_t TextureCache::sheets() const {
  std::set<const SDL_Texture*> held;
  for (const auto& [texture, entry] : entries_) held.insert(entry.sheet.get());
  return held.size();
}

void TextureCache::prepare(std::span<const Piece> pieces) {
  ++frame_;
  for (const Piece& piece : pieces) entries_[piece.sprite->texture].lastShown = frame_;
  freeUnused();
  loadMissing();
}

// A sheet is kept while it holds any page that is shown. At a new scene, a sheet of which less than half is still shown
// is given up, and what it shows is loaded again with the new pages, so that no large sheet is held for a few pages.
void TextureCache::freeUnused() {
  const bool newScene = std::exchange(sceneChanged_, false);
  const std::uint64_t patience = newScene ? 0 : framesOfDisuse;
  std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastShown > patience; });
  if (!newScene) return;
  std::unordered_map<const SDL_Texture*, double> shown;  // pixels
  for (const auto& [texture, entry] : entries_) shown[entry.sheet.get()] += 1.0 * texture->width * texture->height;
  for (auto& [texture, entry] : entries_) {
    if (entry.sheet && shown[entry.sheet.get()] < entry.placed.width * entry.placed.height / 2) entry.sheet.reset();
  }
}

// The pages are decoded side by side, the largest first. The smallest are ready first, and each is put in its place as
// soon as it is: a texture is made only then, since it takes its memory at once, so that few decoded pages and few
// textures not yet filled are held at a time.
void TextureCache::loadMissing() {
  std::vector<const Texture*> missing;
  for (const auto& [texture, entry] : entries_) {
    if (!entry.sheet) missing.push_back(texture);
  }
  if (missing.empty()) return;
  std::ranges::sort(missing, std::greater{}, [](const Texture* page) { return page->width * page->height; });
  std::vector<std::future<SdlPtr<SDL_Surface>>> decoded;
  decoded.reserve(missing.size());
  for (const Texture* page : missing) {
    decoded.push_back(std::async(std::launch::async, decode, page->png.read(), premultiplied_));
  }

  const std::vector<SheetLayout> layouts = layOut(missing, largestSheet_);
  std::unordered_map<const Texture*, std::pair<std::size_t, Spot>> spots;
  for (std::size_t sheet = 0; sheet < layouts.size(); ++sheet) {
    for (const Spot& spot : layouts[sheet].spots) spots.emplace(spot.page, std::pair{sheet, spot});
  }
  std::vector<std::shared_ptr<SDL_Texture>> sheets(layouts.size());
  for (std::size_t index = missing.size(); index-- > 0;) {
    const SdlPtr<SDL_Surface> pixels = decoded[index].get();
    const auto& [sheet, spot] = spots.at(missing[index]);
    if (pixels->w != spot.page->width || pixels->h != spot.page->height) {
      throw LoadError("a page is not of the size that its movie gives");
    }
    const SheetLayout& layout = layouts[sheet];
    if (!sheets[sheet]) sheets[sheet] = makeSheet(layout.width, layout.height);
    const SDL_Rect where{spot.x, spot.y, pixels->w, pixels->h};
    if (SDL_UpdateTexture(sheets[sheet].get(), &where, pixels->pixels, pixels->pitch) != 0) {
      throw SdlError("cannot fill a texture");
    }
    entries_[spot.page] = {.sheet = sheets[sheet],
                           .placed = {.sheet = sheets[sheet].get(),
                                      .offset = {1.0 * spot.x, 1.0 * spot.y},
                                      .width = 1.0 * layout.width,
                                      .height = 1.0 * layout.height},
                           .lastShown = frame_};
  }
}

std::shared_ptr<SDL_Texture> TextureCache::makeSheet(int width, int height) const {
  SdlPtr<SDL_Texture> sheet =
      own(SDL_CreateTexture(&canvas_, pageFormat, SDL_TEXTUREACCESS_STATIC, width, height), "cannot make a texture");
  SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeLinear);
  return sheet;
}

}  // namespace duskmoor
