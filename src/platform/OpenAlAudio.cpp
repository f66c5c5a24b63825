/*
 * Plays each library sound through an OpenAL source and a StreamedChannel of its own. play() adds
 * the channel to channels_, and update() feeds the channels and lets go of those that have
 * stopped. record() goes the same way, but renders into memory and calls update() itself.
 */
#include "platform/OpenAlAudio.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/OpenAlDevice.h"

namespace duskmoor {

OpenAlAudio::OpenAlAudio(Output output) : output_(output) {}

OpenAlAudio::~OpenAlAudio() {
  OpenAlAudio::stopAll();  // channels that others still hold must not outlive the device
}

std::shared_ptr<SoundChannel> OpenAlAudio::play(const LibrarySound& sound, int repeats, SoundTransform transform) {
  if (!device().works()) return nullptr;
  ALuint source = 0;
  alGenSources(1, &source);
  // When OpenAL has no source to give, the id stays 0 and the caller gets no channel.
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
  // Steps of 44100 / 20 = 2205 frames, 50 ms, with an update before each to keep the streams fed;
  // the last may be shorter.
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
