#pragma once

#include <string_view>
#include <vector>

#include "pack/Keys.h"

// The keys that a written clip may have.
namespace duskmoor::pack {

using KeyList = std::vector<std::string_view>;

inline KeyList operator+(KeyList first, const KeyList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// How long a clip is, and how it ends.
inline const KeyList timingKeys{"frames", "loop", "once"};

// What a clip is.
inline const KeyList clipKeys =
    timingKeys + KeyList{"use",   "with",    "like",   "layers",  "states", "over",  "area",  "text",
                         "field", "size",    "color",  "outline", "width",  "align", "stops", "labels",
                         "crop",  "presses", "cursor", "motion",  "attach", "limbs"};

// How a clip is placed in another.
inline const KeyList layerKeys = animatedKeys + KeyList{"name", "pivot", "tint", "upright", "visible", "during", "on"};

}  // namespace duskmoor::pack
