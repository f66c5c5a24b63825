#include <emscripten.h>

#include <map>

#include "platform/Application.h"
#include "platform/WebLink.h"

// What the game does of its own on a web page: the browser runs the frames, the game movie is fetched when it is
// needed, the back button comes through the page's history, and the page keeps the screen awake. The page's side of
// each is in the script that the build links with this.
extern "C" {
void duskmoorFetch(int request, const char* url, const char* file);
void duskmoorKeepAwake();
void duskmoorOpenLink(const char* url);
void duskmoorEnd(bool leavePage);
}

namespace duskmoor {
namespace {

constexpr auto movieFolderOnPage = "/movies";

std::map<int, std::function<void(bool)>> fetching;
int nextRequest = 0;
bool backFromPage = false;  // the back key under way came from the browser's back

void pushBack() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_AC_BACK;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&event);
}

}  // namespace

void Application::run() {
  input_.setActive(true);
  window_.fit(stage_.area());
  draw();
  show();
  // The browser calls this before each repaint, and not while the page is hidden.
  emscripten_set_main_loop_arg(
      [](void* application) {
        auto& self = *static_cast<Application*>(application);
        static double last = emscripten_get_now();
        const double now = emscripten_get_now();
        self.clock_.pass(std::chrono::duration<double, std::milli>(now - last), self.stage_.tickRate());
        last = now;
        self.update();
        if (self.quitting_) {
          emscripten_cancel_main_loop();
          return duskmoorEnd(std::exchange(backFromPage, false));
        }
        backFromPage = false;
        self.window_.fit(self.stage_.area());
        self.draw();
      },
      this, 0, true);
}

std::string Application::cpuArchitecture() const {
  return "wasm";  // the page is not told what the device runs on
}

std::filesystem::path Application::movieFolder() const {
  return movieFolderOnPage;
}

void Application::fetch(const std::filesystem::path& file, std::function<void(bool fetched)> done) {
  const int request = nextRequest++;
  fetching.emplace(request, std::move(done));
  duskmoorFetch(request, file.filename().c_str(), file.c_str());
}

void Application::keepAwake() {
  duskmoorKeepAwake();
}

void Application::openLink(const std::string& url) {
  requireWebLink(url);
  duskmoorOpenLink(url.c_str());
}

void Application::quit() {
  quitting_ = true;
}

}  // namespace duskmoor

// Called by the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE void duskmoorFetched(int request, bool fetched) {
  const auto waiting = duskmoor::fetching.find(request);
  if (waiting == duskmoor::fetching.end()) return;
  auto done = std::move(waiting->second);
  duskmoor::fetching.erase(waiting);
  done(fetched);
}

EMSCRIPTEN_KEEPALIVE void duskmoorBack() {
  duskmoor::backFromPage = true;
  duskmoor::pushBack();
}
}
