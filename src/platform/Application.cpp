#include "platform/Application.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Log.h"

namespace duskmoor {
namespace {

// Left to itself, glibc learns to keep freed pictures for reuse, and the game grows by 60 MiB over a few scenes.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

Application::Application(const Options& options, std::uint64_t seed)
    : window_(options.size, options.fullscreen ? Window::Mode::fullscreen : Window::Mode::windowed),
      renderer_(window_.canvas()),
      stage_(*this, audio_, seed) {
  returnLargeBlocksToTheSystem();
}

// A software driver draws on other threads, so the next frame is worked out while it still draws the last.
void Application::draw() {
  window_.setHandCursor(stage_.wantsHandCursor());
  renderer_.prepare(stage_.draw(clock_.betweenTicks()), stage_.area());
  renderer_.present();
  renderer_.start();
}

void Application::show() {
  renderer_.present();
}

void Application::update() {
  handleEvents();
  runTicks();
  audio_.update();
}

void Application::handleEvents() {
  for (SDL_Event event; !quitting_ && SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.textures().clear();
    survive([&] { input_.handle(event, window_.size()); });
  }
}

void Application::runTicks() {
  while (!quitting_ && clock_.takeTick()) survive([&] { stage_.tick(); });
}

// One faulty script should not close the game on a child.
void Application::survive(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    reportError(error.what());
  }
}

void Application::showPointer() {
  SDL_ShowCursor(SDL_ENABLE);
}

void Application::reportError(const std::string& message) {
  if (message != lastError_) complain(message);  // it may come back every tick
  lastError_ = message;
}

}  // namespace duskmoor
