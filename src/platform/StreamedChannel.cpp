/*
 * Plays one sound through a short queue of OpenAL buffers. Each update deletes the buffers already
 * heard, refills the queue and starts the source if it was not playing; the first update also
 * opens the decoder. Once the sound and its repeats are used up and the queue has drained, or on
 * stop or a LoadError, release frees the source, the buffers and the decoder.
 */
#include "platform/StreamedChannel.h"

#include <AL/al.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <vector>

#include "platform/Log.h"

// Not every OpenAL names these. The browser's knows the float format and ignores the request for direct channels.
#ifndef AL_FORMAT_STEREO_FLOAT32
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#endif
#ifndef AL_DIRECT_CHANNELS_SOFT
#define AL_DIRECT_CHANNELS_SOFT 0x1033
#endif

namespace duskmoor {
namespace {

// With four buffers ahead this makes about one second: at 44100 Hz a buffer holds 11025 frames.
constexpr int buffersASecond = 4;
constexpr std::size_t buffersAhead = 4;
constexpr float highestGain = 16;

int sourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

void setGain(ALuint source, double gain) {
  alSourcef(source, AL_GAIN, std::max(static_cast<float>(gain), 0.0F));
}

}  // namespace

StreamedChannel::StreamedChannel(unsigned source, LibrarySound sound, int repeats, SoundTransform transform)
    : source_(source), sound_(std::move(sound)), repeatsLeft_(repeats), transform_(transform) {
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // straight to the speakers, not placed in a room
  alSourcef(source_, AL_MAX_GAIN, highestGain);
  setGain(source_, transform.volume);
}

StreamedChannel::~StreamedChannel() {
  release();
}

void StreamedChannel::stop() {
  // Read before release, since position leaves out the source's offset once the channel is
  // stopped.
  secondsHeard_ = position();
  release();
}

double StreamedChannel::position() const {
  ALfloat intoQueue = 0;
  if (!stopped()) alGetSourcef(source_, AL_SEC_OFFSET, &intoQueue);
  // The offset counts from the front of the queue, heard buffers included, so the sum stays right
  // when dropHeardBuffers moves a buffer's length into secondsHeard_.
  return secondsHeard_ + intoQueue;
}

void StreamedChannel::setTransform(SoundTransform transform) {
  transform_ = transform;
  if (!stopped()) setGain(source_, transform.volume);
}

void StreamedChannel::update() {
  if (stopped() || !openDecoder()) return;
  // Asked first, so that a source that runs dry just now does not play its old buffers again.
  const bool playing = sourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
  dropHeardBuffers();
  while (queue_.size() < buffersAhead && queueBuffer()) {
  }
  // Empty here means that all was heard and the decoder gave nothing more.
  if (queue_.empty()) {
    release();
  } else if (!playing) {
    alSourcePlay(source_);  // at the start, or after a stall that outlasted the queue
  }
}

bool StreamedChannel::openDecoder() {
  try {
    if (!decoder_) decoder_ = std::make_unique<OggDecoder>(sound_);
  } catch (const LoadError& error) {
    complain(error.what());  // the story goes on without it
    release();
  }
  return !stopped();
}

void StreamedChannel::dropHeardBuffers() {
  for (int heard = sourceValue(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    ALuint name = 0;
    alSourceUnqueueBuffers(source_, 1, &name);
    alDeleteBuffers(1, &name);
    secondsHeard_ += queue_.front().seconds;
    queue_.pop_front();
  }
}

bool StreamedChannel::queueBuffer() {
  const int rate = decoder_->rate();
  std::vector<StereoFrame> frames(rate / buffersASecond);
  std::size_t count = decoder_->read(frames);
  // A repeat goes on within the same buffer, so there is no gap. A sound of 0.1 s with 3 repeats
  // fills the first buffer with 0.1, 0.1 and 0.05 s, and the second takes the 0.15 s left.
  for (; count < frames.size() && repeatsLeft_ > 0; --repeatsLeft_) {
    decoder_->rewind();
    count += decoder_->read(std::span(frames).subspan(count));
  }
  if (count == 0) return false;

  Buffer& buffer = queue_.emplace_back(Buffer{.seconds = static_cast<double>(count) / rate});
  alGenBuffers(1, &buffer.name);
  alBufferData(buffer.name, AL_FORMAT_STEREO_FLOAT32, frames.data(), static_cast<ALsizei>(count * sizeof(StereoFrame)),
               rate);
  alSourceQueueBuffers(source_, 1, &buffer.name);
  return true;
}

void StreamedChannel::release() {
  if (stopped()) return;
  // OpenAL refuses to delete a buffer that a source still holds, so the source goes first.
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  for (const Buffer& buffer : queue_) alDeleteBuffers(1, &buffer.name);
  queue_.clear();
  decoder_.reset();
  stopped_ = true;
}

}  // namespace duskmoor
