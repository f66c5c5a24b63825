#pragma once

#include <memory>

#include "frame/Step_Duskmoor.h"

namespace duskmoor {

// The game's LevelFactory. Throws std::logic_error for a number that is no level.
std::shared_ptr<Step_Duskmoor> makeLevel(int number, Duskmoor& document);

}  // namespace duskmoor
