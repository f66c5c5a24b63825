#pragma once

#include "frame/screens/Screen.h"

namespace duskmoor {

// Drops in over the welcome screen and asks whether to quit. No press gets past it.
class ExitScreen_Duskmoor : public Screen {
 public:
  explicit ExitScreen_Duskmoor(Duskmoor& document) : Screen(document, "ExitScreen_Duskmoor", ActsOn::press) {}

  // The screen must be on the stage.
  void init() override;

 private:
  void onButton(std::string_view name) override;

  bool canClick_ = false;
};

}  // namespace duskmoor
