#pragma once

#include "frame/screens/Screen.h"

// The screens that show one page and have one way out.
namespace duskmoor {

class Instruction_Duskmoor : public Screen {
 public:
  explicit Instruction_Duskmoor(Duskmoor& document)
      : Screen(document, "Instruction_Duskmoor", ActsOn::press, {"BtnBack"}) {}

 private:
  void onButton(std::string_view name) override;
};

class CreditScreen_Duskmoor : public Screen {
 public:
  explicit CreditScreen_Duskmoor(Duskmoor& document)
      : Screen(document, "CreditScreen_Duskmoor", ActsOn::press, {"BtnBack"}) {}

  void init() override;

 private:
  void onButton(std::string_view name) override;
};

// Shows how the room in `currentLevel` is played, and starts it.
class Tutorial_Duskmoor : public Screen {
 public:
  explicit Tutorial_Duskmoor(Duskmoor& document) : Screen(document, "Tutorial_Duskmoor", ActsOn::press, {"btnStart"}) {}

  void init() override;

 private:
  void onButton(std::string_view name) override;
};

}  // namespace duskmoor
