#pragma once

#include <SDL_opengl.h>

#include <array>
#include <span>
#include <vector>

#include "platform/TextureCache.h"
#include "runtime/System.h"

namespace duskmoor {

// Draws a stage's sprites, stretched to fill a canvas.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer& canvas);

  void draw(const DrawList& sprites, const Rect& area) {
    prepare(sprites, area);
    start();
  }
  // Works a frame out and loads its pages, but draws nothing yet, so that the frame before can still be shown.
  void prepare(const DrawList& sprites, const Rect& area);
  // Hands the prepared frame to the driver, which may go on drawing it after this returns.
  void start();
  // Shows the frame last started, once it is drawn. Does nothing if it is shown already.
  void present();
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
  void(APIENTRY* glFlush_)() = nullptr;  // without it, a GL driver starts on a frame only when it is shown
  // The frame prepared
  std::vector<Batch> batches_;
  Matrix toPixels_;
  bool clears_ = false;

  bool started_ = false;
};

}  // namespace duskmoor
