#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Duskmoor.h"
#include "frame/HoverSound.h"
#include "sound/SoundController_Duskmoor.h"

namespace duskmoor {

// Something that the document shows outside a level, with buttons that are known by their instance names.
class Screen : public Clip {
 public:
  // Starts taking input.
  virtual void init();
  // Stops taking input.
  virtual void remove();

 protected:
  enum class ActsOn { press, click };

  Screen(Duskmoor& document, std::string_view symbol, ActsOn actsOn, std::vector<std::string> hoverButtons = {});

  // Leaving drops the screen, which still gets to finish this call.
  virtual void onButton(std::string_view name) = 0;

  void hideUnlessLinksAreOn(std::initializer_list<std::string_view> names) const;

  Duskmoor& document() const { return document_; }
  SharedState& state() const { return document_.state(); }
  SoundController_Duskmoor& sounds() const { return document_.soundController(); }

 private:
  Signal<const PointerEvent&>& buttonEvents() { return actsOn_ == ActsOn::press ? events().down : events().click; }

  Duskmoor& document_;
  ActsOn actsOn_;
  HoverSound hover_;
};

}  // namespace duskmoor
