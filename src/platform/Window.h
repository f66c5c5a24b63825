#pragma once

#include <chrono>

#include "platform/Sdl.h"
#include "runtime/System.h"

namespace duskmoor {

// A window and what draws in it: the GPU where there is one, else software.
class Window {
 public:
  enum class Mode { windowed, fullscreen, offscreen };

  // Throws when there is no display. An offscreen window needs none.
  Window(ScreenSize size, Mode mode);

  SDL_Renderer& canvas() const { return *renderer_; }
  // In the units of pointer events; a dense screen has more pixels than that.
  ScreenSize size() const;
  bool isShown() const;
  std::chrono::duration<double> refreshPeriod() const;
  void setHandCursor(bool shown);
  // On a page: makes the window the largest that shows the area undistorted, which the page centres. A window of
  // its own stretches the area to the size that the player gave it.
  void fit(const Rect& area);

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Cursor> hand_;
};

}  // namespace duskmoor
