#include "sound/CustomSound.h"

namespace duskmoor {
namespace {

constexpr int loopRepeats = 9999;

}  // namespace

void CustomSound::playSound(SoundTransform transform) {
  // Even a loop that has not advanced yet counts as running: a second start would lose the first one's channel.
  if (isLooping && _channel) return;

  stopSound();
  _transform.volume = transform.volume * customVolumeMax;
  _channel = audio_.play(sound_, isLooping ? loopRepeats : 0, _transform);
}

void CustomSound::stopSound() {
  if (!_channel) return;
  _channel->stop();
  _channel.reset();
}

void CustomSound::setVolume(int percent) {
  if (!_channel) return;
  _transform.volume = percent * customVolumeMax / 100;
  _channel->setTransform(_transform);
}

}  // namespace duskmoor
