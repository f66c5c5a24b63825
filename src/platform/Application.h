#pragma once

#include "platform/Input.h"
#include "platform/OpenAlAudio.h"
#include "platform/Options.h"
#include "platform/Renderer.h"
#include "platform/TickClock.h"
#include "platform/Window.h"
#include "runtime/Stage.h"

namespace duskmoor {

// A stage in a window, with speakers, in real time. The frame loop and the services that differ between the desktop
// and a browser page are each in a file of their own.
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
  void fetch(const std::filesystem::path& file, std::function<void(bool fetched)> done) override;
  void keepAwake() override;
  void showPointer() override;
  void openLink(const std::string& url) override;
  void reclaimMemory() override { renderer_.textures().sceneChanged(); }
  void reportError(const std::string& message) override;
  void quit() override;

  // What a frame does before its drawing: input, then the ticks that are due, then the sound.
  void update();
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
