#include "platform/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Threads.h"
#include "runtime/Packing.h"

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

// As large as the largest page, which every renderer that the game runs on takes.
constexpr int largestSheet = 2048;

// Only small pages share a sheet. A sheet takes all its memory at once, before its pages are decoded, so large ones
// would hold too much at once; and it is the many small pages that cost the software renderer time.
std::vector<Sheet> layOut(std::span<const Texture* const> pages) {
  constexpr int largePage = 1 << 18;  // pixels
  std::vector<Sheet> sheets;
  std::vector<std::size_t> small;
  std::vector<Size> sizes;
  for (std::size_t index = 0; index < pages.size(); ++index) {
    const Texture& page = *pages[index];
    if (page.width * page.height < largePage) {
      small.push_back(index);
      sizes.push_back({page.width, page.height});
    } else {
      sheets.push_back({.width = page.width, .height = page.height, .spots = {{index, 0, 0}}});
    }
  }
  for (Sheet sheet : packSheets(sizes, largestSheet)) {
    for (Spot& spot : sheet.spots) spot.item = small[spot.item];
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& canvas)
    : canvas_(canvas), premultiplied_(SDL_SetRenderDrawBlendMode(&canvas, premultipliedBlend()) == 0) {
  IMG_Init(IMG_INIT_PNG);  // now, and not by several threads at once
}

SDL_BlendMode TextureCache::blendMode() const {
  return premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
}

std::size_t TextureCache::sheets() const {
  std::set<const SDL_Texture*> held;
  for (const auto& [texture, entry] : entries_) held.insert(entry.placed.sheet.get());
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
  for (const auto& [texture, entry] : entries_) {
    shown[entry.placed.sheet.get()] += 1.0 * texture->width * texture->height;
  }
  for (auto& [texture, entry] : entries_) {
    PagePlace& place = entry.placed;
    if (place.sheet && shown[place.sheet.get()] < place.width * place.height / 2) place.sheet.reset();
  }
}

// The pages are decoded side by side where there are threads, the largest first. The smallest are ready first, and each
// is put in its place as soon as it is: a texture is made only then, since it takes its memory at once, so that few
// decoded pages and few textures not yet filled are held at a time.
void TextureCache::loadMissing() {
  std::vector<const Texture*> missing;
  for (const auto& [texture, entry] : entries_) {
    if (!entry.placed.sheet) missing.push_back(texture);
  }
  if (missing.empty()) return;
  std::ranges::sort(missing, std::greater{}, [](const Texture* page) { return page->width * page->height; });
  std::vector<std::future<SdlPtr<SDL_Surface>>> decoded;
  decoded.reserve(missing.size());
  for (const Texture* page : missing) {
    decoded.push_back(std::async(besideTheFrame(), decode, page->png.read(), premultiplied_));
  }

  const std::vector<Sheet> layouts = layOut(missing);
  std::vector<std::pair<std::size_t, Spot>> spots(missing.size());  // by page: its sheet, and where in it
  for (std::size_t sheet = 0; sheet < layouts.size(); ++sheet) {
    for (const Spot& spot : layouts[sheet].spots) spots[spot.item] = {sheet, spot};
  }
  std::vector<std::shared_ptr<SDL_Texture>> sheets(layouts.size());
  for (std::size_t index = missing.size(); index-- > 0;) {
    const SdlPtr<SDL_Surface> pixels = decoded[index].get();
    const Texture& page = *missing[index];
    if (pixels->w != page.width || pixels->h != page.height) {
      throw LoadError("a page is not of the size that its movie gives");
    }
    const auto& [sheet, spot] = spots[index];
    const Sheet& layout = layouts[sheet];
    if (!sheets[sheet]) sheets[sheet] = makeSheet(layout.width, layout.height);
    const SDL_Rect where{spot.x, spot.y, pixels->w, pixels->h};
    if (SDL_UpdateTexture(sheets[sheet].get(), &where, pixels->pixels, pixels->pitch) != 0) {
      throw SdlError("cannot fill a texture");
    }
    entries_[&page] = {.placed = {.sheet = sheets[sheet],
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
