#pragma once

#include "frame/screens/Screen.h"

namespace duskmoor {

// Ends a game with its final score and a smiley, and offers another.
class EndScreen : public Screen {
 public:
  void init() override;

 protected:
  EndScreen(Duskmoor& document, std::string_view symbol)
      : Screen(document, symbol, ActsOn::press, {"BtnPlayAgain", "BtnMoreGame"}) {}

 private:
  void onButton(std::string_view name) override;
};

class YouWin_Duskmoor : public EndScreen {
 public:
  explicit YouWin_Duskmoor(Duskmoor& document) : EndScreen(document, "YouWin_Duskmoor") {}

  void init() override;
};

class YouLose_Duskmoor : public EndScreen {
 public:
  explicit YouLose_Duskmoor(Duskmoor& document) : EndScreen(document, "YouLose_Duskmoor") {}

  void init() override;
};

}  // namespace duskmoor
