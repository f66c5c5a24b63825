#include "platform/Window.h"

// What the desktop's window and a page's canvas do alike; each has a file of its own for the rest.
namespace duskmoor {

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

ScreenSize Window::size() const {
  ScreenSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::setHandCursor(bool shown) {
  SDL_Cursor* wanted = shown && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace duskmoor
