#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "levels/Effects.h"
#include "levels/Mood.h"

namespace duskmoor {

// Pimsy, Jake or Jasmine, Liam, Akito, and the grown-up.
enum SlotId : char { P = 'P', J = 'J', L = 'L', A = 'A', M = 'M' };

// Someone who can ask for things. The order bubble is the clip "bubble" followed by the slot's letter.
struct Character {
  SlotId slot;
  std::string_view carryClip;
  std::string_view speechBox;  // in the talking pose, or else in the room
  std::string_view lines;      // in the speech box
  Temper temper;

  constexpr Character alsoTenseOn(std::string_view label) const {
    Character changed = *this;
    changed.temper.alsoTense = label;
    return changed;
  }
};

// A thing that can be picked up whenever it shows, and flies home when nobody wants it.
struct Prop {
  std::string_view name;
  bool stand = false;             // goes a frame on when one is taken, instead of vanishing
  std::optional<int> emptyFrame;  // nothing is left to take on this frame
  bool onlyWhenWanted = false;
};

enum class PauseStyle {
  anyTime,
  withEmptyHands,  // and the button stays pressed in
};

// All in which the mechanics differ from room to room.
struct RoomValues {
  std::string_view symbol;
  int levelTime = 0;            // seconds
  std::vector<Character> cast;  // in the order in which they are heard
  std::vector<Prop> props;
  EffectTable effects;  // beside those of SharedEffects.cpp

  int fillWindow = 0;  // ticks for which a success fills the score bar
  int barJump = 0;     // frames by which a success moves it at once

  PauseStyle pauseStyle = PauseStyle::withEmptyHands;
  bool pausesInClosingLaugh = false;
  bool pausesOverLevelUp = false;  // when the application loses the screen
  bool levelUpSound = true;
  bool winsGame = false;
};

}  // namespace duskmoor
