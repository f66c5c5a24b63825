/*
 * Draws the stage's sprites on an SDL canvas in few calls. prepare() picks the visible pieces,
 * readies their textures and gathers their triangles into batches_; start() submits these and sets
 * the driver to work; present() shows a frame that was started. Batches hold bare pointers to
 * texture sheets, so the textures must stay between prepare() and start().
 */
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace duskmoor {
namespace {

constexpr SDL_Color night{0x1d, 0x12, 0x33, SDL_ALPHA_OPAQUE};
constexpr double overlapMargin = 0.5;  // stage points, against rounding

// Premultiplied textures need the colour scaled by the opacity as well as the alpha. A tint of
// 0xff8000 at opacity 0.5 then gives 128, 64, 0 and alpha 128; otherwise the colour stays 255,
// 128, 0.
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

Renderer::Renderer(SDL_Renderer& canvas) : canvas_(canvas), textures_(canvas) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&canvas_, &info);
  if (std::string_view(info.name).starts_with("opengl")) {
    glFlush_ =
        reinterpret_cast<decltype(glFlush_)>(SDL_GL_GetProcAddress("glFlush"));  // NOLINT: how GL hands out functions
  }
}

void Renderer::prepare(const DrawList& sprites, const Rect& area) {
  const std::vector<Piece> pieces = visiblePieces(sprites, area);
  textures_.prepare(pieces);
  // The first piece lies furthest back; when its sprite fills the area, clearing would be wasted
  // work.
  clears_ = pieces.empty() || !hidesAll(*pieces.front().sprite, area);
  toPixels_ = stretchToCanvas(area);
  batches_.clear();
  for (const Piece& piece : pieces) {
    const Sprite& sprite = *piece.sprite;
    // Grown a little, so that quads that merely touch count as overlapping and keep their order.
    const Rect box = (sprite.matrix * piece.part).inset(-overlapMargin);
    batchFor({textures_[*sprite.texture].sheet.get(), !isSolid(sprite), sprite.crop}, box)
        .add(quadOf(piece, toPixels_), box);
  }
}

void Renderer::start() {
  if (clears_) {
    SDL_SetRenderDrawColor(&canvas_, night.r, night.g, night.b, night.a);
    SDL_RenderClear(&canvas_);
  }
  for (const Batch& batch : batches_) submit(batch, toPixels_);
  // SDL queues its drawing. Flushing here lets the driver work while the next frame is prepared,
  // instead of leaving it all to present().
  SDL_RenderFlush(&canvas_);
  if (glFlush_ != nullptr) glFlush_();
  started_ = true;
}

void Renderer::present() {
  // Keeps a frame from being shown twice, as when Application::show() comes before draw().
  if (!started_) return;
  SDL_RenderPresent(&canvas_);
  started_ = false;
}

// Call it after start() and before present(): SDL does not promise what the canvas holds once it
// has been presented.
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
  // The area's top left corner must land on pixel 0. With left = -100 and a scale of 2, tx is 200,
  // and -100 * 2 + 200 = 0.
  return {.a = scaleX, .d = scaleY, .tx = -area.left * scaleX, .ty = -area.top * scaleY};
}

// Each call costs the software renderer some 15 µs that no other thread can share, so a quad joins an earlier batch of
// its kind when nothing drawn since then overlaps it: that changes no pixel.
Renderer::Batch& Renderer::batchFor(const Kind& kind, const Rect& box) {
  // From the newest batch back. One of the same kind will do even if it overlaps, since its quads
  // are drawn in the order they were added. Going past an overlapping batch of another kind would
  // put the quad beneath what it should cover.
  for (std::size_t index = batches_.size(); index-- > 0;) {
    Batch& batch = batches_[index];
    if (batch.kind == kind) return batch;
    if (batch.overlaps(box)) break;
  }
  return batches_.emplace_back(Batch{.kind = kind, .bounds = box});
}

bool Renderer::Batch::overlaps(const Rect& box) const {
  const auto meets = [&](const Rect& other) { return !other.intersected(box).empty(); };
  // The bounds are a quick first test; they also span the gaps between distant quads, so the boxes
  // decide.
  return meets(bounds) && std::ranges::any_of(boxes, meets);
}

void Renderer::Batch::add(std::span<const SDL_Vertex> quad, const Rect& box) {
  vertices.insert(vertices.end(), quad.begin(), quad.end());
  boxes.push_back(box);
  bounds = bounds.united(box);
}

std::array<SDL_Vertex, 6> Renderer::quadOf(const Piece& piece, const Matrix& toPixels) const {
  const Sprite& sprite = *piece.sprite;
  const Matrix matrix = toPixels * sprite.matrix;
  const SDL_Color colour = colourOf(sprite, textures_.premultiplied());
  const PagePlace& page = textures_[*sprite.texture];
  // Finds the corner's place on the texture page by its share of the picture's bounds. With bounds
  // from 0 to 100, a source from 10 to 60 and a page offset of 200, x = 40 gives pixel 200 + 10 +
  // 20 = 230, or 0.5 on a page 460 wide.
  const auto corner = [&](double Rect::*x, double Rect::*y) {
    const Rect& bounds = sprite.picture->bounds;
    const Rect& source = sprite.picture->source;
    const Point point{piece.part.*x, piece.part.*y};
    const Point pixel = page.offset + Point{source.left, source.top} +
                        Point{(point.x - bounds.left) * source.width() / bounds.width(),
                              (point.y - bounds.top) * source.height() / bounds.height()};
    return SDL_Vertex{toSdl(matrix * point), colour, toSdl(Point{pixel.x / page.width, pixel.y / page.height})};
  };
  const SDL_Vertex topLeft = corner(&Rect::left, &Rect::top);
  const SDL_Vertex bottomRight = corner(&Rect::right, &Rect::bottom);
  // Two triangles that share the diagonal, as SDL_RenderGeometry takes no quads.
  return {topLeft,     corner(&Rect::right, &Rect::top),  bottomRight, topLeft,
          bottomRight, corner(&Rect::left, &Rect::bottom)};
}

void Renderer::submit(const Batch& batch, const Matrix& toPixels) {
  SDL_Texture& texture = *batch.kind.sheet;
  SDL_SetTextureBlendMode(&texture, batch.kind.blended ? textures_.blendMode() : SDL_BLENDMODE_NONE);
  const SDL_Rect crop = toSdl(toPixels * batch.kind.crop.value_or(Rect{}));
  // A clip stays on the canvas until changed, so a batch without a crop has to lift the last one.
  SDL_RenderSetClipRect(&canvas_, batch.kind.crop ? &crop : nullptr);
  SDL_RenderGeometry(&canvas_, &texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()), nullptr, 0);
}

}  // namespace duskmoor
