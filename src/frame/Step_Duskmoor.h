#pragma once

#include <string_view>

#include "frame/Duskmoor.h"

namespace duskmoor {

// The base of every level. Its host passes on each tick, and each pointer event from inside the level.
class Step_Duskmoor : public Clip {
 public:
  Step_Duskmoor(Duskmoor& document, std::string_view symbol) : Clip(document.library(), symbol), document_(document) {}

  // Runs once, before the level is on the stage.
  virtual void init() {}
  virtual void onDown(const PointerEvent& /*event*/) {}
  virtual void onUp(const PointerEvent& /*event*/) {}
  virtual void onMove(const PointerEvent& /*event*/) {}
  virtual void onEnter() {}
  virtual void onOut(const PointerEvent& /*event*/) {}

  Duskmoor& document() const { return document_; }
  SharedState& state() const { return document_.state(); }
  SoundController_Duskmoor& soundController() const { return document_.soundController(); }

 private:
  Duskmoor& document_;
};

}  // namespace duskmoor
