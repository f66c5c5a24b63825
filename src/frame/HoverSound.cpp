/*
 * Plays the mouse-over sound on the first move after the flag was cleared; only leaving something
 * that is not a button clears it, so passing straight from button to button stays quiet.
 */
#include "frame/HoverSound.h"

#include <algorithm>

#include "sound/SoundController_Duskmoor.h"

namespace duskmoor {

void HoverSound::onMove(const PointerEvent& event) {
  if (isOnBtn_) return;
  isOnBtn_ = true;
  if (isButton(event.target)) sounds_.playSound(SOUND_MOUSEOVER);
}

void HoverSound::onOut(const PointerEvent& event) {
  if (isButton(event.target)) return;
  sounds_.stopSound(SOUND_MOUSEOVER);
  isOnBtn_ = false;
}

bool HoverSound::isButton(const Clip& clip) const {
  return std::ranges::find(buttons_, clip.name()) != buttons_.end();
}

}  // namespace duskmoor
