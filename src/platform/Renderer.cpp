#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

namespace duskmoor {
namespace {

constexpr SDL_Color night{0x1d, 0x12, 0x33, SDL_ALPHA_OPAQUE};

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

void Renderer::draw(const DrawList& sprites, const Rect& area) {
  const std::vector<Piece> pieces = visiblePieces(sprites, area);
  textures_.prepare(pieces);
  if (pieces.empty() || !hidesAll(*pieces.front().sprite, area)) {
    SDL_SetRenderDrawColor(&canvas_, night.r, night.g, night.b, night.a);
    SDL_RenderClear(&canvas_);
  }

  const Matrix toPixels = stretchToCanvas(area);
  Batch batch;
  for (const Piece& piece : pieces) {
    const Sprite& sprite = *piece.sprite;
    if (const Batch needed{sprite.texture, !isSolid(sprite), sprite.crop}; needed != batch) {
      flush(batch, toPixels);
      batch = needed;
    }
    addQuad(piece, toPixels);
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

void Renderer::addQuad(const Piece& piece, const Matrix& toPixels) {
  const Sprite& sprite = *piece.sprite;
  const Matrix matrix = toPixels * sprite.matrix;
  const SDL_Color colour = colourOf(sprite, textures_.premultiplied());
  const auto corner = [&](double Rect::*x, double Rect::*y) {
    const Rect& bounds = sprite.picture->bounds;
    const Rect& source = sprite.picture->source;
    const Point point{piece.part.*x, piece.part.*y};
    const Point pixel =
        Point{source.left, source.top} + Point{(point.x - bounds.left) * source.width() / bounds.width(),
                                               (point.y - bounds.top) * source.height() / bounds.height()};
    return SDL_Vertex{toSdl(matrix * point), colour,
                      toSdl(Point{pixel.x / sprite.texture->width, pixel.y / sprite.texture->height})};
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
