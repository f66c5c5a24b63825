#pragma once

#include <string>
#include <string_view>

#include "runtime/MovieData.h"

// Reads keys and motions at any time, whole frame or not.
namespace duskmoor {

// Added before rounding down: a stretched frame that should be whole can fall just short.
inline constexpr double frameSlack = 1e-6;

// A point on a timeline that is played over `length` frames.
struct Moment {
  const Symbol* symbol = nullptr;
  int length = 1;
  double frame = 1;

  // The same point in the frames that the symbol was written in.
  double writtenFrame() const;
};

Placement animate(Placement placement, const Animation& animation, double frame);
// What the moment's motions make of a part's placement.
Placement animate(Placement placement, std::string_view part, const Moment& moment, const MovieData& movie);

// Points `label` at the frame to show, if one is keyed.
void chooseFrame(const std::string*& label, const Animation& animation, double frame);
void chooseFrame(const std::string*& label, std::string_view part, const Moment& moment, const MovieData& movie);
// False when the motions surely choose the same frames at both moments, as they do on most ticks.
bool choosesOtherFrames(const Moment& before, const Moment& now, const MovieData& movie);

}  // namespace duskmoor
