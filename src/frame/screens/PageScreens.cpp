/*
 * Routes the buttons of the instruction, credit and tutorial pages to the document, which swaps
 * the screen. The sound call after the swap still uses this object, so it relies on the document
 * keeping a dropped screen until its handler returns.
 */
#include "frame/screens/PageScreens.h"

#include "runtime/Stage.h"

namespace duskmoor {

void Instruction_Duskmoor::onButton(std::string_view name) {
  if (name != "BtnBack") return;
  document().createWelcome();
  sounds().playSound(SOUND_SELECTION);
}

void CreditScreen_Duskmoor::init() {
  Screen::init();
  hideUnlessLinksAreOn({"btnWMXUrl", "btnZPKUrl"});
}

void CreditScreen_Duskmoor::onButton(std::string_view name) {
  if (name == "BtnBack") {
    document().createWelcome();
    sounds().playSound(SOUND_SELECTION);
  }
  // `ourURL` stays visible when links are off, so it is checked here; `init` hides the other two.
  if (name == "ourURL" && state().isOutGoingLinks) document().urlHandler().openSiteURL();
  if (name == "btnWMXUrl") document().urlHandler().openPortalHome("WMX");
  if (name == "btnZPKUrl") document().urlHandler().openPortalHome("ZPK");
}

void Tutorial_Duskmoor::init() {
  stage().system().showPointer();
  Screen::init();
  // Level 9 shows the frame labelled "fr_9", so `currentLevel` must be set before this screen
  // starts.
  gotoAndStop("fr_" + std::to_string(state().currentLevel));
  hideUnlessLinksAreOn({"circleLogo"});
}

void Tutorial_Duskmoor::onButton(std::string_view name) {
  if (name != "btnStart") return;
  document().startLevel();
  sounds().playSound(SOUND_SELECTION);
}

}  // namespace duskmoor
