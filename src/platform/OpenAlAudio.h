#pragma once

#include <memory>
#include <vector>

#include "platform/StreamedChannel.h"

namespace duskmoor {

// Mixes through OpenAL Soft, whose limiter keeps gains above 1 from clipping. OpenAL has one current context, so
// only one of these may sound at a time.
class OpenAlAudio : public Audio {
 public:
  enum class Output {
    speakers,  // with none to be had, it says so once and stays silent
    loopback,  // time passes only in record()
  };
  static constexpr int loopbackRate = 44100;
  // Leaves room for a tune and several voices at once, so that the limiter seldom has to act.
  static constexpr float masterGain = 0.64F;

  explicit OpenAlAudio(Output output);
  ~OpenAlAudio() override;

  std::shared_ptr<SoundChannel> play(const LibrarySound& sound, int repeats, SoundTransform transform) override;
  void stopAll() override;

  // Starts new sounds and feeds the playing ones. Call it every frame.
  void update();
  // The next stretch of the mix, as the speakers would have got it. Loopback only.
  std::vector<StereoFrame> record(double seconds);

 private:
  class Device;

  // Opened on first use, so that the first picture does not wait for the sound server.
  Device& device();

  Output output_;
  std::unique_ptr<Device> device_;
  std::vector<std::shared_ptr<StreamedChannel>> channels_;
};

}  // namespace duskmoor
