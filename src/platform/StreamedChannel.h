#pragma once

#include <deque>
#include <memory>

#include "platform/OggDecoder.h"

namespace duskmoor {

// A sound on an OpenAL source, decoded about a second ahead of the ear. Tunes and effects alike are played so:
// nothing is decoded before it is needed or kept after it.
class StreamedChannel : public SoundChannel {
 public:
  // Takes over the source. It starts on the first update, so that a tick never waits for a decoder.
  StreamedChannel(unsigned source, LibrarySound sound, int repeats, SoundTransform transform);
  StreamedChannel(const StreamedChannel&) = delete;
  StreamedChannel& operator=(const StreamedChannel&) = delete;
  ~StreamedChannel() override;

  void stop() override;
  double position() const override;
  SoundTransform transform() const override { return transform_; }
  // Only the volume is heard: the game plays everything in the centre.
  void setTransform(SoundTransform transform) override;

  // Replaces what has been heard with what comes next, and stops at the end.
  void update();
  bool stopped() const { return stopped_; }

 private:
  bool openDecoder();
  void dropHeardBuffers();
  bool queueBuffer();
  void release();

  unsigned source_;
  LibrarySound sound_;
  std::unique_ptr<OggDecoder> decoder_;
  bool stopped_ = false;
  int repeatsLeft_;
  SoundTransform transform_;

  struct Buffer {
    unsigned name = 0;
    double seconds = 0;
  };
  std::deque<Buffer> queue_;
  double secondsHeard_ = 0;  // before the queue
};

}  // namespace duskmoor
