#pragma once

#include <optional>

#include "runtime/Clip.h"

namespace duskmoor {

// A point on the screen, as near the clip's centre as can be, where a press reaches the clip or a child of it.
std::optional<Point> findSpot(const Clip& clip);

}  // namespace duskmoor
