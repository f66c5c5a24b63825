#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Figures.h"
#include "frame/Duskmoor.h"
#include "runtime/Stage.h"

// Plays back the input that bench-script printed, for the programs that time the game.
namespace duskmoor {

struct ScriptEvent {
  std::uint64_t tick = 0;
  std::string what;  // down, move or up
  Point at;
};

std::vector<ScriptEvent> readScript(std::istream& input);

// The milliseconds of every tick and of the frame after it, while one level or screen showed.
struct Times {
  std::vector<double> ticks;
  std::vector<double> frames;
};

double mean(std::span<const double> values);

// Ticks by hand, timing each tick and calling `betweenTicks` after it with the level or screen on show. Throws unless
// the game ends won.
std::map<std::string, Times> replay(std::span<const ScriptEvent> script, Stage& stage, const Duskmoor& game,
                                    const std::function<void(const std::string& where, Times&)>& betweenTicks);

}  // namespace duskmoor
