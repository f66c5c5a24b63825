#pragma once

#include "links/URLHandler.h"
#include "runtime/Library.h"

namespace duskmoor {

// Makes each link button open its link, wherever it is placed. Hiding them is up to whoever holds them.
void defineLinkClips(Library& library, const URLHandler& links);

}  // namespace duskmoor
