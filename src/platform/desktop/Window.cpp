#include "platform/Window.h"

#include <string_view>

namespace duskmoor {
namespace {

void setHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // until the game asks to stay awake
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

// With no display SDL picks a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (wanted == nullptr || driver != wanted);
}

SDL_Window* createWindow(ScreenSize size, Window::Mode mode) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (mode == Window::Mode::fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The game asks for the size before the window manager has answered.
    if (SDL_Rect display; SDL_GetDisplayBounds(0, &display) == 0) size = {display.w, display.h};
  }
  const auto create = [&](Uint32 extraFlags) {
    return SDL_CreateWindow("Duskmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            flags | extraFlags);
  };
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // flat pictures need none
  // Asking for OpenGL now spares the renderer from closing the window and opening another.
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  return window != nullptr ? window : create(0);
}

SDL_Renderer* createRenderer(SDL_Window& window, Window::Mode mode) {
  // SDL tries its renderers in turn, the software one last.
  return SDL_CreateRenderer(&window, -1, mode == Window::Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

Window::Video::Video(Mode mode) {
  setHints();
  if (mode == Mode::offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open the display");
  if (fellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the display: start the game from a graphical session");
  }
}

Window::Window(ScreenSize size, Mode mode)
    : video_(mode),
      window_(own(createWindow(size, mode), "cannot open a window")),
      renderer_(own(createRenderer(*window_, mode), "cannot draw in the window")),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

bool Window::isShown() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

std::chrono::duration<double> Window::refreshPeriod() const {
  constexpr int usualRate = 60;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return std::chrono::duration<double>(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate));
}

void Window::fit(const Rect& /*area*/) {}

}  // namespace duskmoor
