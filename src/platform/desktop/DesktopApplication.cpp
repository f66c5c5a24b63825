#include <thread>

#include "platform/Application.h"
#include "platform/MovieFolder.h"
#include "platform/WebLink.h"

// What the desktop program does of its own: a frame loop that sleeps between frames, and the system's services.
namespace duskmoor {

using namespace std::chrono_literals;

void Application::run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto hiddenPeriod = 50ms;
  constexpr auto vsyncMargin = 1ms;

  input_.setActive(true);
  draw();
  show();  // the first picture at once, not a frame later
  for (auto frameStart = Clock::now(); !quitting_;) {
    update();
    const bool shown = window_.isShown();
    if (shown) draw();

    // With vsync the drawing has waited already. Drivers promise it and do not keep to it, so this never asks.
    std::this_thread::sleep_until(frameStart + (shown ? window_.refreshPeriod() - vsyncMargin : hiddenPeriod));
    const auto now = Clock::now();
    clock_.pass(now - frameStart, stage_.tickRate());
    frameStart = now;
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

void Application::fetch(const std::filesystem::path& /*file*/, std::function<void(bool fetched)> done) {
  done(true);
}

void Application::keepAwake() {
  SDL_DisableScreenSaver();
}

void Application::openLink(const std::string& url) {
  requireWebLink(url);
  // SDL hands the link to the opener as one argument; no shell reads it.
  if (SDL_OpenURL(url.c_str()) != 0) throw SecurityError(SDL_GetError());
}

void Application::quit() {
  quitting_ = true;
}

}  // namespace duskmoor
