#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/ClipScripts.h"
#include "levels/rooms/RoomValues.h"

namespace duskmoor {

// One way to serve an order. Room's `tap`, `carry`, `give`, `fetch` and `rub` say which fields they read; clips are
// named by their path from the room.
struct Wish {
  SlotId asker;
  std::string_view order;

  std::string_view pick;       // what is pressed or rubbed
  std::vector<SlotId> who;     // who is carried; the asker, if empty
  std::string_view carryClip;  // that of `who`, if empty
  std::optional<Frame> shows;  // the carry clip's frame
  std::string_view dropOn;     // the asker's pose, if empty
  int moves = 0;               // of a rub

  std::optional<Frame> point;  // the hint hand's frame once the order is open
  std::optional<Frame> hand;   // and during the carry

  Beat onPick;
  std::function<bool()> when;  // tells apart the wishes of one order

  bool patient = false;      // the asker's mood clock stays off
  bool keepsOrder = false;   // the order stays open, to be served again
  bool pickStaysOn = false;  // a hit area that things are handed out from takes presses from then on
  bool scores = true;
  std::optional<int> barFrame;  // the score bar goes straight there
};

}  // namespace duskmoor
