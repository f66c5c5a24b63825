#pragma once

#include <AL/alc.h>

#include <span>

#include "platform/OpenAlAudio.h"

namespace duskmoor {

// The output and its one context. How the output is opened differs between the desktop and a browser page.
class OpenAlAudio::Device {
 public:
  explicit Device(Output output);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device();

  bool works() const { return context_ != nullptr; }
  // Loopback only.
  void render(std::span<StereoFrame> frames);

 private:
  // Once the output is open: makes the context with these attributes, ended by a 0, and makes it current.
  void start(const ALCint* attributes);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

}  // namespace duskmoor
