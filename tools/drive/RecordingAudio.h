#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/OpenAlAudio.h"

namespace duskmoor {

// Plays nothing, but knows what would be heard: each sound lasts as long as its file, in game time.
class RecordingAudio : public Audio {
 public:
  std::shared_ptr<SoundChannel> play(const LibrarySound& sound, int repeats, SoundTransform transform) override;
  void stopAll() override;

  void pass(double seconds);
  // From now on the real mixer plays along, into a file of raw stereo 32-bit floats at its loopback rate.
  void writeMixTo(const std::filesystem::path& file);

  // The library sounds started since the last call, in order.
  std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }
  // Their gains by library sound, rounded so that 0.8 times 3 reads 2.4.
  std::map<std::string, double> playing() const;

 private:
  struct Channel;

  double length(const LibrarySound& sound);

  std::unique_ptr<OpenAlAudio> mixer_;
  std::ofstream mix_;
  std::vector<std::shared_ptr<Channel>> channels_;
  std::vector<std::string> started_;
  std::map<std::string, double> lengths_;
};

}  // namespace duskmoor
