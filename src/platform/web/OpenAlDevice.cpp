#include "platform/OpenAlDevice.h"

#include <AL/al.h>

#include <stdexcept>

#include "platform/Log.h"

extern "C" void duskmoorSoundOpened();

namespace duskmoor {

// The browser's OpenAL speaks Web Audio. It knows neither a limiter nor a loopback device, so the page puts a
// limiter of Web Audio's own after it as soon as it is opened.
OpenAlAudio::Device::Device(Output output) {
  if (output == Output::loopback) throw std::logic_error("a page has no loopback device");
  device_ = alcOpenDevice(nullptr);
  if (device_ != nullptr) context_ = alcCreateContext(device_, nullptr);
  if (works()) {
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, masterGain);
    duskmoorSoundOpened();
  } else {
    complain("no audio device; playing without sound");
  }
}

OpenAlAudio::Device::~Device() {
  if (works()) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_ != nullptr) alcCloseDevice(device_);
}

void OpenAlAudio::Device::render(std::span<StereoFrame> /*frames*/) {
  throw std::logic_error("a page has no loopback device");
}

}  // namespace duskmoor
