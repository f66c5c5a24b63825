#include "platform/Application.h"

#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Log.h"
#include "platform/MovieFolder.h"
#include "platform/WebLink.h"

namespace duskmoor {
namespace {

using namespace std::chrono_literals;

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

void Application::run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto hiddenPeriod = 50ms;
  constexpr auto vsyncMargin = 1ms;

  input_.setActive(true);
  draw();
  show();  // the first picture at once, not a frame later
  for (auto frameStart = Clock::now(); !quitting_;) {
    handleEvents();
    runTicks();
    audio_.update();
    const bool shown = window_.isShown();
    if (shown) draw();

    // With vsync the drawing has waited already. Drivers promise it and do not keep to it, so this never asks.
    std::this_thread::sleep_until(frameStart + (shown ? window_.refreshPeriod() - vsyncMargin : hiddenPeriod));
    const auto now = Clock::now();
    clock_.pass(now - frameStart, stage_.tickRate());
    frameStart = now;
  }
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

std::string Application::cpuArchitecture() const {
#if defined(__arm__) || defined(__aarch64__)
  return "ARM";
#else
  return "x86";
#endif
}

std::filesystem::path Application::movieFolder() const {
  return findMovieFolder();
}

void Application::keepAwake() {
  SDL_DisableScreenSaver();
}

void Application::showPointer() {
  SDL_ShowCursor(SDL_ENABLE);
}

void Application::openLink(const std::string& url) {
  requireWebLink(url);
  // SDL hands the link to the opener as one argument; no shell reads it.
  if (SDL_OpenURL(url.c_str()) != 0) throw SecurityError(SDL_GetError());
}

void Application::reportError(const std::string& message) {
  if (message != lastError_) complain(message);  // it may come back every tick
  lastError_ = message;
}

}  // namespace duskmoor
