#pragma once

#include <memory>

#include "runtime/Audio.h"

namespace duskmoor {

// A library sound that is never heard twice at once: triggered again, it starts over, or, if it loops, runs on.
class CustomSound {
 public:
  CustomSound(Audio& audio, const LibrarySound& sound) : audio_(audio), sound_(sound) {}

  void setCustomVolume(double factor = 1) { customVolumeMax = factor; }
  void setLoop(bool loop) { isLooping = loop; }

  void playSound(SoundTransform transform);
  void stopSound();
  // Reaches only the channel that is held now. Not clamped.
  void setVolume(int percent);

 private:
  Audio& audio_;
  const LibrarySound& sound_;
  std::shared_ptr<SoundChannel> _channel;
  SoundTransform _transform;
  bool isLooping = false;
  double customVolumeMax = 1;
};

}  // namespace duskmoor
