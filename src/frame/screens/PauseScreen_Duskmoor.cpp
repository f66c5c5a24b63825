/*
 * Runs the pause screen's hand pointer and buttons; resuming is left to the document, and only
 * while the game is paused and pausing is allowed.
 */
#include "frame/screens/PauseScreen_Duskmoor.h"

#include "frame/PointerHand.h"

namespace duskmoor {

void PauseScreen_Duskmoor::init() {
  Screen::init();
  hideUnlessLinksAreOn({"circleLogo"});
  followPointer(child("bigHand"));
}

void PauseScreen_Duskmoor::remove() {
  // Ends the drag that `followPointer` began in `init`.
  child("bigHand").stopDrag();
  Screen::remove();
}

void PauseScreen_Duskmoor::onButton(std::string_view name) {
  if (name == "btnPlay") {
    sounds().playSound(SOUND_CLICK);
    if (state().Paused && state().startPause) document().unpauseGame();
  }
  if (name == "btnClose") document().closeGame();
}

}  // namespace duskmoor
