#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/TextureCache.h"
#include "runtime/System.h"

namespace duskmoor {

// Draws a stage's sprites, stretched to fill a canvas.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& canvas) : canvas_(canvas), textures_(canvas) {}

  void draw(const DrawList& sprites, const Rect& area);
  void present() { SDL_RenderPresent(&canvas_); }
  // What was drawn last, as R, G, B bytes. Call it before present.
  SdlPtr<SDL_Surface> capture() const;

  TextureCache& textures() { return textures_; }

 private:
  // Sprites that agree in these can be drawn in one call.
  struct Kind {
    SDL_Texture* sheet = nullptr;
    bool blended = true;
    std::optional<Rect> crop;

    bool operator==(const Kind&) const = default;
  };
  struct Batch {
    Kind kind;
    std::vector<SDL_Vertex> vertices;
    std::vector<Rect> boxes;  // stage points, around each quad
    Rect bounds;              // around all of them

    bool overlaps(const Rect& box) const;
    void add(std::span<const SDL_Vertex> quad, const Rect& box);
  };

  Matrix stretchToCanvas(const Rect& area) const;
  Batch& batchFor(const Kind& kind, const Rect& box);
  std::array<SDL_Vertex, 6> quadOf(const Piece& piece, const Matrix& toPixels) const;
  void submit(const Batch& batch, const Matrix& toPixels);

  SDL_Renderer& canvas_;
  TextureCache textures_;
  std::vector<Batch> batches_;
};

}  // namespace duskmoor
