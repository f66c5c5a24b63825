#pragma once

#include "frame/screens/Screen.h"

namespace duskmoor {

// The main menu. The house's door creaks open, Pimsy comes out, and it bangs shut behind her.
class Welcome_Duskmoor : public Screen {
 public:
  explicit Welcome_Duskmoor(Duskmoor& document);

  void init() override;
  void remove() override;
  void startScene();

 private:
  void onButton(std::string_view name) override;
  void scriptScene();
  void pimsyComes();
  void pimsyGrowsTense();

  Clip& door_;
  Clip& pimsy_;
};

}  // namespace duskmoor
