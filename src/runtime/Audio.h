#pragma once

#include <memory>
#include <string>

#include "runtime/Archive.h"

namespace duskmoor {

// A sound of a movie's library. It lives as long as its movie.
struct LibrarySound {
  std::string name;
  ArchiveFile ogg;
};

struct SoundTransform {
  double volume = 1;  // a gain; it may exceed 1
  double pan = 0;
};

// One start of a sound. Dropping the channel does not stop it.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;

  virtual void stop() = 0;
  // Seconds played; 0 until playback has advanced.
  virtual double position() const = 0;
  virtual SoundTransform transform() const = 0;
  virtual void setTransform(SoundTransform transform) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;

  // Plays the sound from its start, and then `repeats` times more. Null when no channel is to be had.
  virtual std::shared_ptr<SoundChannel> play(const LibrarySound& sound, int repeats, SoundTransform transform) = 0;
  virtual void stopAll() = 0;
};

}  // namespace duskmoor
