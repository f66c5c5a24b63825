#pragma once

#include "runtime/Clip.h"

namespace duskmoor {

// Puts a `pointerHand` clip on the pointer. A finger does not hover, so its drawing fades when it has been still for
// a moment, and comes back on the next move.
void followPointer(Clip& hand);

}  // namespace duskmoor
