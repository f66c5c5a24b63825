/*
 * Darkens the view and slides the question in from above, then answers its two buttons. Yes closes
 * the game, while No has the document remove this screen.
 */
#include "frame/screens/ExitScreen_Duskmoor.h"

#include "runtime/Stage.h"

namespace duskmoor {

void ExitScreen_Duskmoor::init() {
  Screen::init();

  Clip& patch = child("darkPatch");
  patch.placement().opacity = 0;
  stage().tween(patch, {.position = Duskmoor::area.centre(), .opacity = 0.9, .seconds = 0.2, .ease = Ease::back});

  Clip& question = child("exitpopup");
  question.moveTo({400, -240});
  stage().tween(question, {.position = Point{400, 265}, .seconds = 0.6, .ease = Ease::back, .onFinish = [this] {
                             canClick_ = true;
                           }});
}

void ExitScreen_Duskmoor::onButton(std::string_view name) {
  // The patch takes 0.2 seconds but the question 0.6, and presses are ignored until the question
  // has arrived, so a stray press on a moving button decides nothing.
  if (!canClick_) return;
  if (name == "btnYes") {
    sounds().playSound(SOUND_CLICK);
    document().closeGame();
  }
  if (name == "btnNo") {
    sounds().playSound(SOUND_CLICK);
    document().removeExitScreen();
  }
}

}  // namespace duskmoor
