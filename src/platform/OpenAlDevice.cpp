/*
 * Makes the OpenAL context and puts it in use, or says that there is no sound.
 */
#include "platform/OpenAlDevice.h"

#include <AL/al.h>

#include "platform/Log.h"

namespace duskmoor {

void OpenAlAudio::Device::start(const ALCint* attributes) {
  if (device_ != nullptr) context_ = alcCreateContext(device_, attributes);
  if (works()) {
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, masterGain);
  } else {
    complain("no audio device; playing without sound");
  }
}

OpenAlAudio::Device::~Device() {
  if (works()) {
    // A context must not be current when it is destroyed, and a device closes only after its
    // contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_ != nullptr) alcCloseDevice(device_);
}

}  // namespace duskmoor
