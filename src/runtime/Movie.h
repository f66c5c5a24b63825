#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/Archive.h"
#include "runtime/Audio.h"
#include "runtime/MovieData.h"

namespace duskmoor {

// A page of a loaded movie. Its address names it for as long as the movie lives.
struct Texture {
  ArchiveFile png;
  int width = 0;
  int height = 0;
};

// An open movie file, checked from end to end. Several stages may share one.
class Movie {
 public:
  static constexpr std::string_view extension = ".movie";

  // Throws LoadError when the file is missing or damaged.
  explicit Movie(const std::filesystem::path& file);

  const MovieData& data() const { return data_; }
  int tickRate() const { return data_.tickRate; }

  const Symbol* findSymbol(std::string_view name) const;
  const LibrarySound& sound(std::string_view name) const;
  const Texture& texture(const Picture& picture) const;
  // Whether the picture has paint at a point of its own coordinates.
  bool covers(const Picture& picture, Point point) const;

 private:
  MovieData data_;
  std::vector<Texture> textures_;
  std::map<std::string, LibrarySound, std::less<>> sounds_;
};

}  // namespace duskmoor
