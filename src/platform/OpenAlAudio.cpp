#include "platform/OpenAlAudio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace duskmoor {
namespace {

// With no sound card the drivers print nine lines of their own, which read like a crash.
ALCdevice* openSpeakersQuietly() {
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

class OpenAlAudio::Device {
 public:
  explicit Device(Output output) {
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == Output::loopback) {
      attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
    }
    attributes.push_back(0);
    device_ = output == Output::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakersQuietly();
    if (device_ != nullptr) context_ = alcCreateContext(device_, attributes.data());
    if (works()) {
      alcMakeContextCurrent(context_);
      alListenerf(AL_GAIN, masterGain);
    } else {
      complain("no audio device; playing without sound");
    }
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  ~Device() {
    if (works()) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
  }

  bool works() const { return context_ != nullptr; }
  void render(std::span<StereoFrame> frames) {
    alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(frames.size()));
  }

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
};

OpenAlAudio::OpenAlAudio(Output output) : output_(output) {}

OpenAlAudio::~OpenAlAudio() {
  OpenAlAudio::stopAll();  // channels that others still hold must not outlive the device
}

std::shared_ptr<SoundChannel> OpenAlAudio::play(const LibrarySound& sound, int repeats, SoundTransform transform) {
  if (!device().works()) return nullptr;
  ALuint source = 0;
  alGenSources(1, &source);
  if (alIsSource(source) == AL_FALSE) return nullptr;
  return channels_.emplace_back(std::make_shared<StreamedChannel>(source, sound, repeats, transform));
}

void OpenAlAudio::stopAll() {
  for (const auto& channel : channels_) channel->stop();
  channels_.clear();
}

void OpenAlAudio::update() {
  for (const auto& channel : channels_) channel->update();
  std::erase_if(channels_, [](const auto& channel) { return channel->stopped(); });
}

std::vector<StereoFrame> OpenAlAudio::record(double seconds) {
  constexpr std::size_t framesBetweenUpdates = loopbackRate / 20;
  std::vector<StereoFrame> mix(std::lround(seconds * loopbackRate));
  for (std::size_t done = 0; done < mix.size(); done += framesBetweenUpdates) {
    update();
    device().render(std::span(mix).subspan(done, std::min(framesBetweenUpdates, mix.size() - done)));
  }
  return mix;
}

OpenAlAudio::Device& OpenAlAudio::device() {
  if (!device_) device_ = std::make_unique<Device>(output_);
  return *device_;
}

}  // namespace duskmoor
