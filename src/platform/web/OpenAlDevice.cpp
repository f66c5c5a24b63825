#include "platform/OpenAlDevice.h"

#include <stdexcept>

extern "C" void duskmoorSoundOpened();

namespace duskmoor {

// The browser's OpenAL speaks Web Audio. It knows neither a limiter nor a loopback device, so the page puts a
// limiter of Web Audio's own after it as soon as it is opened.
OpenAlAudio::Device::Device(Output output) {
  if (output == Output::loopback) throw std::logic_error("a page has no loopback device");
  device_ = alcOpenDevice(nullptr);
  start(nullptr);
  if (works()) duskmoorSoundOpened();
}

void OpenAlAudio::Device::render(std::span<StereoFrame> /*frames*/) {
  throw std::logic_error("a page has no loopback device");
}

}  // namespace duskmoor
