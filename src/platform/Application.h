#pragma once

#include "platform/Input.h"
#include "platform/OpenAlAudio.h"
#include "platform/Options.h"
#include "platform/Renderer.h"
#include "platform/TickClock.h"
#include "platform/Window.h"
#include "runtime/Stage.h"

namespace duskmoor {

// A stage in a window, with speakers, in real time.
class Application : private System {
 public:
  Application(const Options& options, std::uint64_t seed);

  Stage& stage() { return stage_; }
  OpenAlAudio& audio() { return audio_; }
  // Until the game or the player quits.
  void run();
  // Starts drawing the stage as it stands, and shows the frame drawn before.
  void draw();
  // Shows the last frame drawn without waiting for the next.
  void show();

 private:
  ScreenSize screenSize() const override { return window_.size(); }
  std::string cpuArchitecture() const override;
  std::filesystem::path movieFolder() const override;
  void keepAwake() override;
  void showPointer() override;
  void openLink(const std::string& url) override;
  void reclaimMemory() override { renderer_.textures().sceneChanged(); }
  void reportError(const std::string& message) override;
  void quit() override { quitting_ = true; }

  void handleEvents();
  void runTicks();
  void survive(const std::function<void()>& step);

  Window window_;
  Renderer renderer_;
  OpenAlAudio audio_{OpenAlAudio::Output::speakers};
  TickClock clock_;
  std::string lastError_;
  bool quitting_ = false;
  Stage stage_;  // after all that it uses
  Input input_{stage_};
};

}  // namespace duskmoor
