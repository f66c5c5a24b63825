#pragma once

#include "runtime/MovieData.h"

namespace duskmoor {

// Throws LoadError unless every index and size is one that playing can trust.
void checkMovie(const MovieData& data);

}  // namespace duskmoor
