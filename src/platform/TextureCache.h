#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/Occlusion.h"
#include "platform/Sdl.h"
#include "runtime/DrawList.h"

namespace duskmoor {

// Where a page of pictures lies in the texture that holds it.
struct PagePlace {
  std::shared_ptr<SDL_Texture> sheet;  // none while the page is to be loaded
  Point offset;                        // pixels
  double width = 0;
  double height = 0;  // of the sheet
};

// Holds the pages of the scene on show, and no others. The small pages that a frame lacks are loaded together into one
// texture, a sheet, since the software renderer draws a scene from a few textures much faster than from many.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& canvas);

  // Call once a frame: frees what is no longer needed, then loads what these sprites lack.
  void prepare(std::span<const Piece> pieces);
  const PagePlace& operator[](const Texture& texture) const { return entries_.at(&texture).placed; }
  std::size_t size() const { return entries_.size(); }
  std::size_t sheets() const;

  // The next frame keeps only what it shows.
  void sceneChanged() { sceneChanged_ = true; }
  void clear() { entries_.clear(); }

  // Premultiplied colour filters without dark fringes, but SDL's software renderer cannot blend it.
  bool premultiplied() const { return premultiplied_; }
  SDL_BlendMode blendMode() const;

 private:
  struct Entry {
    PagePlace placed;
    std::uint64_t lastShown = 0;
  };

  void freeUnused();
  void loadMissing();
  std::shared_ptr<SDL_Texture> makeSheet(int width, int height) const;

  SDL_Renderer& canvas_;
  bool premultiplied_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::uint64_t frame_ = 0;
  bool sceneChanged_ = false;
};

}  // namespace duskmoor
