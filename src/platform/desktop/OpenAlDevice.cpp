/*
 * Opens an OpenAL device, either the default speakers or a loopback device whose sound the caller
 * fetches through render, and starts it with the output limiter on and, for loopback, a fixed
 * format of stereo floats.
 */
#include "platform/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace duskmoor {
namespace {

// With no sound card the drivers print nine lines of their own, which read like a crash.
ALCdevice* openSpeakersQuietly() {
  // The descriptor itself is redirected, which also silences C libraries. This holds for the whole
  // process until the saved copy is put back.
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

}  // namespace

OpenAlAudio::Device::Device(Output output) {
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (output == Output::loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
  }
  // Zero ends the list, so it has to follow the loopback attributes.
  attributes.push_back(0);
  device_ = output == Output::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakersQuietly();
  start(attributes.data());
}

void OpenAlAudio::Device::render(std::span<StereoFrame> frames) {
  alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(frames.size()));
}

}  // namespace duskmoor
