#pragma once

#include "levels/Effects.h"

namespace duskmoor {

// A room's own effects, and those that any room may play.
EffectTable withSharedEffects(EffectTable table);

}  // namespace duskmoor
