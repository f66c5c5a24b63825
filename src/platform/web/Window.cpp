#include "platform/Window.h"

#include <emscripten/html5.h>

#include <cmath>

namespace duskmoor {

// The page's canvas, drawn at the device's own pixel density.
Window::Video::Video(Mode /*mode*/) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot draw on the page");
}

namespace {

// The page's size, or the one asked for before the page has one.
ScreenSize pageSize(ScreenSize fallback) {
  double width = 0;
  double height = 0;
  emscripten_get_element_css_size("#page", &width, &height);
  if (width < 1 || height < 1) return fallback;
  return {static_cast<int>(width), static_cast<int>(height)};
}

// Made first as large as the page, so that the game chooses its area by the page's shape; fit() then letterboxes it.
// WebGL 1: SDL's renderer fills WebGL 2's buffers in a way that the browsers warn of at every frame.
SDL_Window* createWindow(ScreenSize size) {
  size = pageSize(size);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow("Duskmoor", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Window(ScreenSize size, Mode /*mode*/)
    : video_(Mode::windowed),
      window_(own(createWindow(size), "cannot draw on the page")),
      renderer_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED), "cannot draw on the page")),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

// The browser stops the frames of a hidden page by itself.
bool Window::isShown() const {
  return true;
}

std::chrono::duration<double> Window::refreshPeriod() const {
  return std::chrono::duration<double>(1.0 / 60);
}

void Window::fit(const Rect& area) {
  const ScreenSize page = pageSize({});
  if (page.width < 1 || page.height < 1) return;
  const double scale = std::min(page.width / area.width(), page.height / area.height());
  const ScreenSize fitted{static_cast<int>(std::floor(area.width() * scale)),
                          static_cast<int>(std::floor(area.height() * scale))};
  if (const ScreenSize now = size(); fitted.width != now.width || fitted.height != now.height) {
    SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
  }
}

}  // namespace duskmoor
