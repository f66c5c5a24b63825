#pragma once

#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace duskmoor {

class SoundController_Duskmoor;

// Chimes once when the pointer comes onto one of the named buttons from something that is not a button.
class HoverSound {
 public:
  HoverSound(SoundController_Duskmoor& sounds, std::vector<std::string> buttons)
      : sounds_(sounds), buttons_(std::move(buttons)) {}

  void onMove(const PointerEvent& event);
  void onOut(const PointerEvent& event);

 private:
  bool isButton(const Clip& clip) const;

  SoundController_Duskmoor& sounds_;
  std::vector<std::string> buttons_;
  bool isOnBtn_ = false;
};

}  // namespace duskmoor
