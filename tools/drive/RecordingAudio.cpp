#include "drive/RecordingAudio.h"

#include <algorithm>

#include "platform/OggDecoder.h"

namespace duskmoor {

struct RecordingAudio::Channel : SoundChannel {
  Channel(std::string name, double seconds, SoundTransform transform)
      : name(std::move(name)), end(seconds), current(transform) {}

  void stop() override { end = played; }
  double position() const override { return played; }
  SoundTransform transform() const override { return current; }
  void setTransform(SoundTransform transform) override { current = transform; }
  bool over() const { return played >= end; }

  std::string name;
  double played = 0;
  double end;
  SoundTransform current;
};

std::shared_ptr<SoundChannel> RecordingAudio::play(const LibrarySound& sound, int repeats, SoundTransform transform) {
  started_.push_back(sound.name);
  return channels_.emplace_back(std::make_shared<Channel>(sound.name, length(sound) * (repeats + 1), transform));
}

void RecordingAudio::stopAll() {
  for (const auto& channel : channels_) channel->stop();
}

void RecordingAudio::pass(double seconds) {
  for (const auto& channel : channels_) channel->played = std::min(channel->played + seconds, channel->end);
  std::erase_if(channels_, [](const auto& channel) { return channel->over(); });
}

std::map<std::string, double> RecordingAudio::playing() const {
  std::map<std::string, double> gains;
  for (const auto& channel : channels_) {
    if (!channel->over()) gains[channel->name] = channel->current.volume;
  }
  return gains;
}

double RecordingAudio::length(const LibrarySound& sound) {
  if (!lengths_.contains(sound.name)) lengths_.emplace(sound.name, OggDecoder(sound).seconds());
  return lengths_.at(sound.name);
}

}  // namespace duskmoor
