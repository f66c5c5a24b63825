#pragma once

#include <cstdlib>
#include <string>

namespace duskmoor {

// How often the endurance tests repeat themselves. scripts/soak.sh asks for many rounds.
inline int rounds() {
  const char* asked = std::getenv("DUSKMOOR_ROUNDS");
  return asked != nullptr ? std::stoi(asked) : 2;
}

}  // namespace duskmoor
