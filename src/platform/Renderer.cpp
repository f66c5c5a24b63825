#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

namespace duskmoor {
namespace {

constexpr SDL_Color night{0x1d, 0x12, 0x33, SDL_ALPHA_OPAQUE};

Rect shownPart(const Sprite& sprite, const Rect& area) {
  return (sprite.matrix * sprite.picture->bounds).intersected(sprite.crop ? sprite.crop->intersected(area) : area);
}

bool isSolid(const Sprite& sprite) {
  return sprite.picture->opaque && sprite.opacity >= 1;
}

bool hidesAll(const Sprite& sprite, const Rect& area) {
  return isSolid(sprite) && sprite.matrix.b == 0 && sprite.matrix.c == 0 && shownPart(sprite, area) == area;
}

// Without a GPU every pixel that is drawn costs time, seen or not.
void dropUnseen(DrawList& sprites, const Rect& area) {
  const auto backdrop =
      std::find_if(sprites.rbegin(), sprites.rend(), [&](const Sprite& sprite) { return hidesAll(sprite, area); });
  if (backdrop != sprites.rend()) sprites.erase(sprites.begin(), std::prev(backdrop.base()));
  std::erase_if(sprites, [&](const Sprite& sprite) { return sprite.opacity <= 0 || shownPart(sprite, area).empty(); });
}

SDL_Color colourOf(const Sprite& sprite, bool premultiplied) {
  const double opacity = std::min(sprite.opacity, 1.0);
  const auto channel = [&](unsigned shift) {
    return static_cast<Uint8>(std::lround(((sprite.tint >> shift) & 0xffU) * (premultiplied ? opacity : 1)));
  };
  return {channel(16), channel(8), channel(0), static_cast<Uint8>(std::lround(opacity * SDL_ALPHA_OPAQUE))};
}

SDL_FPoint toSdl(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Rect toSdl(const Rect& rect) {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  return {whole(rect.left), whole(rect.top), whole(rect.right) - whole(rect.left),
          whole(rect.bottom) - whole(rect.top)};
}

}  // namespace

void Renderer::draw(DrawList sprites, const Rect& area) {
  dropUnseen(sprites, area);
  textures_.prepare(sprites);
  if (sprites.empty() || !hidesAll(sprites.front(), area)) {
    SDL_SetRenderDrawColor(&canvas_, night.r, night.g, night.b, night.a);
    SDL_RenderClear(&canvas_);
  }

  const Matrix toPixels = stretchToCanvas(area);
  Batch batch;
  for (const Sprite& sprite : sprites) {
    if (const Batch needed{sprite.texture, !isSolid(sprite), sprite.crop}; needed != batch) {
      flush(batch, toPixels);
      batch = needed;
    }
    addQuad(sprite, toPixels);
  }
  flush(batch, toPixels);
}

SdlPtr<SDL_Surface> Renderer::capture() const {
  ScreenSize size;
  SDL_GetRendererOutputSize(&canvas_, &size.width, &size.height);
  auto picture = own(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGB24),
                     "cannot make a picture");
  if (SDL_RenderReadPixels(&canvas_, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0) {
    throw SdlError("cannot read the screen");
  }
  return picture;
}

Matrix Renderer::stretchToCanvas(const Rect& area) const {
  ScreenSize size;
  SDL_GetRendererOutputSize(&canvas_, &size.width, &size.height);
  const double scaleX = size.width / area.width();
  const double scaleY = size.height / area.height();
  return {.a = scaleX, .d = scaleY, .tx = -area.left * scaleX, .ty = -area.top * scaleY};
}

void Renderer::addQuad(const Sprite& sprite, const Matrix& toPixels) {
  const Matrix matrix = toPixels * sprite.matrix;
  const SDL_Color colour = colourOf(sprite, textures_.premultiplied());
  const auto corner = [&](double Rect::*x, double Rect::*y) {
    const Rect& bounds = sprite.picture->bounds;
    const Rect& source = sprite.picture->source;
    return SDL_Vertex{toSdl(matrix * Point{bounds.*x, bounds.*y}), colour,
                      toSdl(Point{source.*x / sprite.texture->width, source.*y / sprite.texture->height})};
  };
  const SDL_Vertex topLeft = corner(&Rect::left, &Rect::top);
  const SDL_Vertex bottomRight = corner(&Rect::right, &Rect::bottom);
  vertices_.insert(vertices_.end(), {topLeft, corner(&Rect::right, &Rect::top), bottomRight,  //
                                     topLeft, bottomRight, corner(&Rect::left, &Rect::bottom)});
}

void Renderer::flush(const Batch& batch, const Matrix& toPixels) {
  if (vertices_.empty()) return;
  SDL_Texture& texture = textures_[*batch.texture];
  SDL_SetTextureBlendMode(&texture, batch.blended ? textures_.blendMode() : SDL_BLENDMODE_NONE);
  const SDL_Rect crop = toSdl(toPixels * batch.crop.value_or(Rect{}));
  SDL_RenderSetClipRect(&canvas_, batch.crop ? &crop : nullptr);
  SDL_RenderGeometry(&canvas_, &texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace duskmoor
