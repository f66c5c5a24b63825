/*
 * Keeps a list of channels whose positions advance with the time given to pass, so a sound lasts
 * for its file's length without a device. Once writeMixTo has set up the loopback mixer, each new
 * sound is started there as well, and pass writes the same span of its output to the file.
 */
#include "drive/RecordingAudio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace duskmoor {

struct RecordingAudio::Channel : SoundChannel {
  Channel(std::string name, double seconds, SoundTransform transform)
      : name(std::move(name)), end(seconds), current(transform) {}

  void stop() override {
    // Ending at the present position makes over() true at once; the channel itself leaves the list
    // at the next pass.
    end = played;
    if (mixed) mixed->stop();
  }
  double position() const override { return played; }
  SoundTransform transform() const override { return current; }
  void setTransform(SoundTransform transform) override {
    current = transform;
    if (mixed) mixed->setTransform(transform);
  }
  bool over() const { return played >= end; }

  std::string name;
  double played = 0;
  double end;
  SoundTransform current;
  std::shared_ptr<SoundChannel> mixed;
};

std::shared_ptr<SoundChannel> RecordingAudio::play(const LibrarySound& sound, int repeats, SoundTransform transform) {
  started_.push_back(sound.name);
  // Repeats come on top of the first playing: 2 repeats of a 1.5 second sound last 4.5 seconds.
  const auto channel = std::make_shared<Channel>(sound.name, length(sound) * (repeats + 1), transform);
  if (mixer_) channel->mixed = mixer_->play(sound, repeats, transform);
  return channels_.emplace_back(channel);
}

void RecordingAudio::stopAll() {
  for (const auto& channel : channels_) channel->stop();
}

void RecordingAudio::pass(double seconds) {
  for (const auto& channel : channels_) channel->played = std::min(channel->played + seconds, channel->end);
  std::erase_if(channels_, [](const auto& channel) { return channel->over(); });
  if (mixer_) {
    const std::vector<StereoFrame> frames = mixer_->record(seconds);
    mix_.write(reinterpret_cast<const char*>(frames.data()), std::ssize(std::as_bytes(std::span(frames))));
  }
}

void RecordingAudio::writeMixTo(const std::filesystem::path& file) {
  mix_ = std::ofstream(file, std::ios::binary);
  if (!mix_) throw std::runtime_error("cannot write " + file.string());
  // Created once and kept for later files. Sounds that were playing before it existed have no
  // channel in it and stay out of the mix.
  if (!mixer_) mixer_ = std::make_unique<OpenAlAudio>(OpenAlAudio::Output::loopback);
}

std::map<std::string, double> RecordingAudio::playing() const {
  std::map<std::string, double> gains;
  for (const auto& channel : channels_) {
    // Channels that share a name share one entry, which holds the gain of the one started last.
    // Stopped ones are skipped here, as they stay listed until the next pass.
    if (!channel->over()) gains[channel->name] = std::round(channel->current.volume * 1e6) / 1e6;
  }
  return gains;
}

double RecordingAudio::length(const LibrarySound& sound) {
  if (!lengths_.contains(sound.name)) lengths_.emplace(sound.name, OggDecoder(sound).seconds());
  return lengths_.at(sound.name);
}

}  // namespace duskmoor
