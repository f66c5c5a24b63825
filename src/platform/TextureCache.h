#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/Occlusion.h"
#include "platform/Sdl.h"
#include "runtime/DrawList.h"

namespace duskmoor {

// Holds the textures of the scene on show, and no others.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& canvas);

  // Call once a frame: frees what is no longer needed, then loads what these sprites lack.
  void prepare(std::span<const Piece> pieces);
  SDL_Texture& operator[](const Texture& texture) const { return *entries_.at(&texture).texture; }
  std::size_t size() const { return entries_.size(); }

  // The next frame keeps only what it shows.
  void sceneChanged() { sceneChanged_ = true; }
  void clear() { entries_.clear(); }

  // Premultiplied colour filters without dark fringes, but SDL's software renderer cannot blend it.
  bool premultiplied() const { return premultiplied_; }
  SDL_BlendMode blendMode() const;

 private:
  struct Entry {
    SdlPtr<SDL_Texture> texture;
    std::uint64_t lastShown = 0;
  };

  void freeUnused();
  void loadMissing();
  SdlPtr<SDL_Texture> upload(const SDL_Surface& pixels) const;

  SDL_Renderer& canvas_;
  bool premultiplied_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::uint64_t frame_ = 0;
  bool sceneChanged_ = false;
};

}  // namespace duskmoor
