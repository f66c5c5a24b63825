/*
 * Constant entries for characters that a room can list in its cast, each joining a slot to clip
 * names and a voice.
 */
#pragma once

#include "levels/rooms/RoomValues.h"

// Those who come in more than one room.
namespace duskmoor::cast {

inline constexpr Character pimsy{P, "Dpimsy", "pimsyBox", "pBox", {.voice = pimsyVoice}};
inline constexpr Character jake{J, "Djake", "jakeBox", "jBox", {.voice = jakeVoice}};
// Takes the same slot as jake, so one cast cannot hold both.
inline constexpr Character jasmine{J, "Djas", "jasBox", "jBox", {.voice = jasmineVoice}};
inline constexpr Character liam{L, "Dliam", "liamBox", "lBox", {.voice = liamVoice}};
inline constexpr Character akito{A, "Dakito", "akitoBox", "aBox", {.voice = akitoVoice}};

}  // namespace duskmoor::cast
