#include "platform/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <future>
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

}  // namespace

TextureCache::TextureCache(SDL_Renderer& canvas)
    : canvas_(canvas), premultiplied_(SDL_SetRenderDrawBlendMode(&canvas, premultipliedBlend()) == 0) {
  IMG_Init(IMG_INIT_PNG);  // now, and not by several threads at once
}

SDL_BlendMode TextureCache::blendMode() const {
  return premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND;
}

void TextureCache::prepare(std::span<const Piece> pieces) {
  ++frame_;
  for (const Piece& piece : pieces) entries_[piece.sprite->texture].lastShown = frame_;
  freeUnused();
  loadMissing();
}

void TextureCache::freeUnused() {
  const std::uint64_t patience = std::exchange(sceneChanged_, false) ? 0 : framesOfDisuse;
  std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastShown > patience; });
}

// A new scene needs several pages at once, so they are decoded side by side. The largest is started first, and the
// others are uploaded while it is still being decoded.
void TextureCache::loadMissing() {
  std::vector<std::pair<const Texture*, Entry*>> missing;
  for (auto& [texture, entry] : entries_) {
    if (!entry.texture) missing.emplace_back(texture, &entry);
  }
  std::ranges::sort(missing, std::greater{}, [](const auto& load) { return load.first->width * load.first->height; });
  std::vector<std::future<SdlPtr<SDL_Surface>>> decoded;
  decoded.reserve(missing.size());
  for (const auto& [texture, entry] : missing) {
    decoded.push_back(std::async(std::launch::async, decode, texture->png.read(), premultiplied_));
  }
  for (std::size_t index = missing.size(); index-- > 0;) missing[index].second->texture = upload(*decoded[index].get());
}

SdlPtr<SDL_Texture> TextureCache::upload(const SDL_Surface& pixels) const {
  auto texture = own(SDL_CreateTexture(&canvas_, pageFormat, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h),
                     "cannot make a texture");
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch) != 0) {
    throw SdlError("cannot fill a texture");
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace duskmoor
