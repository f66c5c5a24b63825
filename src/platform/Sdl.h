/*
 * Ties SDL's C handles to C++ ownership: own checks a freshly made pointer and wraps it, and
 * SdlPtr later frees it with the SDL call that matches its type.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace duskmoor {

class SdlError : public std::runtime_error {
 public:
  // SDL_GetError is read while the exception is built, so throw before another SDL call can
  // replace the message.
  explicit SdlError(const std::string& failure) : std::runtime_error(failure + ": " + SDL_GetError()) {}
};

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Takes over what an SDL call has made, or throws with SDL's reason.
template <class T>
SdlPtr<T> own(T* made, const std::string& failure) {
  if (made == nullptr) throw SdlError(failure);
  return SdlPtr<T>(made);
}

}  // namespace duskmoor
