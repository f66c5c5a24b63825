#pragma once

#include <string>

#include "runtime/Archive.h"
#include "runtime/MovieData.h"

// How MovieData is stored in the zip file, for the packer that writes it and the game that reads it.
namespace duskmoor::format {

inline constexpr const char* clipsEntry = "movie.json";
inline constexpr const char* masksEntry = "masks.bin";

inline std::string soundEntry(const std::string& name) {
  return "sounds/" + name + ".ogg";
}

// All but the masks.
Bytes encode(const MovieData& data);
// Throws LoadError unless the result is safe to play.
MovieData decode(const Bytes& clips, Bytes masks);

}  // namespace duskmoor::format
