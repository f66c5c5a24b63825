#pragma once

#include <optional>

#include "platform/Sdl.h"
#include "runtime/Stage.h"

namespace duskmoor {

// Turns SDL's events into the stage's.
class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  void handle(const SDL_Event& event, ScreenSize window);
  void setActive(bool active);

 private:
  void handleMouse(const SDL_Event& event, ScreenSize window);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleDisplay(const SDL_DisplayEvent& event);
  // From shares of the window's width and height.
  Point toStage(double across, double down) const;

  Stage& stage_;
  std::optional<SDL_FingerID> finger_;  // the one that counts, until it is lifted
  bool active_ = false;
  Orientation orientation_ = Orientation::rotatedLeft;
};

}  // namespace duskmoor
