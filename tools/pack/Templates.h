#pragma once

#include "pack/Project.h"

// Rewrites clips that borrow from others, by `with` or `like`, as clips that are written out in full.
namespace duskmoor::pack {

// Only a clip that leads back to itself gets this deep.
inline constexpr int maxNesting = 200;

// The named clip, with its parameters filled in.
Node expand(const Project& project, const Node& name, const Node& arguments);
// The clip, with all that it takes over from the one that it is like.
Node resolveLike(const Project& project, const Node& clip, int depth = 0);

}  // namespace duskmoor::pack
