#pragma once

#include "pack/Source.h"
#include "runtime/MovieData.h"

// Reads the values and keys that layers and motions share.
namespace duskmoor::pack {

inline const std::vector<std::string_view> animatedKeys{"at",   "angle",  "scale", "opacity", "move",
                                                        "turn", "squash", "z",     "show",    "ease"};

Animation readAnimation(const Node& values, const Node& defaultEase = {});
FrameRange readRange(const Node& range);

// The frame of its last key.
int lastFrame(const Animation& animation);
// Lets every track run on from its last key to its first.
void closeLoop(Animation& animation, int frames);
void shift(Animation& animation, int frames);

}  // namespace duskmoor::pack
