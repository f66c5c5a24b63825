/*
 * Decodes an Ogg Vorbis sound held in memory with libvorbisfile, which reads it through callbacks
 * onto an SDL_RWops. The constructor opens the stream, after which read() fills stereo frames from
 * the current position and rewind() returns to the start. The SDL stream reads straight from ogg_,
 * so those bytes must stay in place until file_ is cleared.
 */
#include "platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/Sdl.h"

namespace duskmoor {
namespace {

SDL_RWops* stream(void* source) {
  return static_cast<SDL_RWops*>(source);
}

// SDL's seek returns the new position where vorbisfile expects 0, so any result that is not
// negative becomes 0.
constexpr ov_callbacks fromMemory{
    .read_func = [](void* to, size_t size, size_t count,
                    void* source) { return SDL_RWread(stream(source), to, size, count); },
    .seek_func = [](void* source, ogg_int64_t offset,
                    int whence) { return SDL_RWseek(stream(source), offset, whence) < 0 ? -1 : 0; },
    .close_func = [](void* source) { return SDL_RWclose(stream(source)); },
    .tell_func = [](void* source) -> long { return SDL_RWtell(stream(source)); },
};

}  // namespace

OggDecoder::OggDecoder(const LibrarySound& sound) : ogg_(sound.ogg.read()), file_(std::make_unique<OggVorbis_File>()) {
  SDL_RWops* source = SDL_RWFromConstMem(ogg_.data(), static_cast<int>(ogg_.size()));
  if (source != nullptr && ov_open_callbacks(source, file_.get(), nullptr, 0, fromMemory) == 0) return;
  // vorbisfile takes over the source only when opening succeeds; ov_clear then closes it through
  // close_func.
  if (source != nullptr) SDL_RWclose(source);
  throw LoadError("the sound " + sound.name + " is damaged");
}

OggDecoder::~OggDecoder() {
  ov_clear(file_.get());
}

int OggDecoder::rate() const {
  return static_cast<int>(ov_info(file_.get(), -1)->rate);
}

double OggDecoder::seconds() const {
  return ov_time_total(file_.get(), -1);
}

std::size_t OggDecoder::read(std::span<StereoFrame> frames) {
  std::size_t written = 0;
  while (written < frames.size()) {
    float** channels = nullptr;
    const long count = ov_read_float(file_.get(), &channels, static_cast<int>(frames.size() - written), nullptr);
    // One call may give fewer frames than asked for, hence the loop; 0 means the end and a
    // negative count an error.
    if (count <= 0) break;
    // Asked after each read, since a chained stream can change its number of channels.
    const float* right = channels[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
    for (long index = 0; index < count; ++index) frames[written++] = {channels[0][index], right[index]};
  }
  return written;
}

void OggDecoder::rewind() {
  ov_pcm_seek(file_.get(), 0);
}

}  // namespace duskmoor
