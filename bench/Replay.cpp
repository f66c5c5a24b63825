/*
 * Turns a recorded script back into play: readScript parses the events, and replay ticks the stage
 * up to each event's tick before sending it, filing the timings under the level or screen on show.
 */
#include "Replay.h"

#include <istream>
#include <numeric>

namespace duskmoor {

std::vector<ScriptEvent> readScript(std::istream& input) {
  std::vector<ScriptEvent> script;
  for (ScriptEvent event; input >> event.tick >> event.what >> event.at.x >> event.at.y;) script.push_back(event);
  return script;
}

double mean(std::span<const double> values) {
  // An empty span gives 0.0 / 0, which is NaN and not an error; replay's own entries hold at least
  // one tick each.
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

std::map<std::string, Times> replay(std::span<const ScriptEvent> script, Stage& stage, const Duskmoor& game,
                                    const std::function<void(const std::string& where, Times&)>& betweenTicks) {
  std::map<std::string, Times> times;
  for (const ScriptEvent& event : script) {
    while (stage.ticks() < event.tick) {
      // Named before the tick, so a tick that changes the screen counts for the one it began on.
      const std::string where =
          game.level() != nullptr ? "level " + std::to_string(game.state().currentLevel) : "screens";
      Times& here = times[where];
      here.ticks.push_back(millisecondsOf([&] { stage.tick(); }));
      betweenTicks(where, here);
    }
    if (event.what == "down") stage.pointerDown(event.at);
    if (event.what == "move") stage.pointerMove(event.at);
    if (event.what == "up") stage.pointerUp(event.at);
  }
  if (game.screenKind() != ScreenKind::win) throw std::runtime_error("the script did not win the game");
  return times;
}

}  // namespace duskmoor
