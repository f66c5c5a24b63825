#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "runtime/Audio.h"

struct OggVorbis_File;

namespace duskmoor {

struct StereoFrame {
  float left = 0;
  float right = 0;
};

// Decodes a library sound piece by piece. A mono sound comes out on both sides.
class OggDecoder {
 public:
  // Throws LoadError when the sound is damaged.
  explicit OggDecoder(const LibrarySound& sound);
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  ~OggDecoder();

  int rate() const;
  double seconds() const;

  // Returns how many frames it wrote: fewer than asked for only at the end of the sound.
  std::size_t read(std::span<StereoFrame> frames);
  void rewind();

 private:
  Bytes ogg_;
  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace duskmoor
