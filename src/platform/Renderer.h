#pragma once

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
  // Sprites in a row that agree in these are drawn in one call.
  struct Batch {
    const Texture* texture = nullptr;
    bool blended = true;
    std::optional<Rect> crop;

    bool operator==(const Batch&) const = default;
  };

  Matrix stretchToCanvas(const Rect& area) const;
  void addQuad(const Piece& piece, const Matrix& toPixels);
  void flush(const Batch& batch, const Matrix& toPixels);

  SDL_Renderer& canvas_;
  TextureCache textures_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace duskmoor
