#pragma once

#include "frame/screens/Screen.h"

namespace duskmoor {

// Lies over a still picture of the level, which the document adds as its bottom child.
class PauseScreen_Duskmoor : public Screen {
 public:
  explicit PauseScreen_Duskmoor(Duskmoor& document) : Screen(document, "PauseScreen_Duskmoor", ActsOn::click) {}

  void init() override;
  void remove() override;

 private:
  void onButton(std::string_view name) override;
};

}  // namespace duskmoor
