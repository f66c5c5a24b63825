/*
 * Connects a screen's input to its `onButton` and hover sound. `init` and `remove` form a pair:
 * handlers are added and removed under the same `this` key, on the press or click signal fixed at
 * construction.
 */
#include "frame/screens/Screen.h"

namespace duskmoor {

Screen::Screen(Duskmoor& document, std::string_view symbol, ActsOn actsOn, std::vector<std::string> hoverButtons)
    : Clip(document.library(), symbol),
      document_(document),
      actsOn_(actsOn),
      hover_(document.soundController(), std::move(hoverButtons)) {}

void Screen::init() {
  buttonEvents().add(this, [this](const PointerEvent& event) { onButton(event.target.name()); });
  events().move.add(this, [this](const PointerEvent& event) { hover_.onMove(event); });
  events().out.add(this, [this](const PointerEvent& event) { hover_.onOut(event); });
}

void Screen::remove() {
  buttonEvents().remove(this);
  events().move.remove(this);
  events().out.remove(this);
}

void Screen::hideUnlessLinksAreOn(std::initializer_list<std::string_view> names) const {
  // Hides only, and never shows again, so the names must be children of this screen and the links
  // setting must be made before `init`.
  if (state().isOutGoingLinks) return;
  for (const auto name : names) child(name).setVisible(false);
}

}  // namespace duskmoor
