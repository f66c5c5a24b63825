/*
 * Plays clips without a screen and collects what they show at chosen ticks as rows for
 * `writeSheet`. `readOptions` splits the command line into settings and subjects;
 * `Photographer::add` turns each subject into one row per state or motion, and `addRow` plays it.
 * All rows share one stage, whose root is replaced for each, so a row has to be finished before
 * the next begins. The sprites in the rows point at their pictures, so the photographer is kept
 * until the sheet is written.
 */
#include <algorithm>
#include <iostream>
#include <list>
#include <sstream>

#include "runtime/NullDevice.h"
#include "runtime/Stage.h"
#include "sheet/Sheet.h"

namespace duskmoor::sheet {
namespace {

constexpr const char* usage =
    "usage: duskmoor-sheet OUT.png CLIP[:STATE,...]|FOLDER/ ... [--moments N] [--ticks N] [--zoom Z]\n"
    "                      [--set PATH=FRAME]... [--motion NAME,...]... [--areas] [--movie FILE]\n";

struct Options {
  std::vector<std::string> words;  // the output file, then what to draw
  std::filesystem::path movie;
  int moments = 6;
  int ticks = 0;
  double zoom = 1;
  bool areas = false;
  std::vector<std::string> settings;
  std::vector<std::string> motions;
};

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  // `getline` gives no part after a final separator and none for empty text: "a," is just a.
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

Options readOptions(const std::vector<std::string>& arguments) {
  Options options{.movie = std::filesystem::path(arguments.at(0)).parent_path() / "Duskmoor.movie"};
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& word = arguments[index];
    // Moves `index` on to the value, so that the loop does not read it again as a word.
    const auto value = [&] { return ++index < arguments.size() ? arguments[index] : throw std::runtime_error(usage); };
    // clang-format off
    if (word == "--movie") options.movie = value();
    else if (word == "--moments") options.moments = std::max(1, std::stoi(value()));
    else if (word == "--ticks") options.ticks = std::stoi(value());
    else if (word == "--zoom") options.zoom = std::stod(value());
    else if (word == "--set") options.settings.push_back(value());
    else if (word == "--motion") options.motions.push_back(value());
    else if (word == "--areas") options.areas = true;
    else if (word.starts_with("--")) throw std::runtime_error(usage);
    else options.words.push_back(word);
    // clang-format on
  }
  if (options.words.size() < 2) throw std::runtime_error(usage);
  return options;
}

std::string caption(const std::string& clip, const std::string& what) {
  // Without a slash `find` gives npos, and adding 1 wraps to 0, so the whole name stays.
  // "cast/owl" and "walk" give "owl walk".
  return clip.substr(clip.find('/') + 1) + " " + what;
}

// The outermost playing clip with more than one frame decides, even if one inside it is longer.
// The result is at least 1, which `addRow` relies on.
int longestTimeline(const Clip& clip) {
  if (clip.isPlaying() && clip.totalFrames() > 1) return clip.totalFrames();
  int longest = 1;
  for (const auto& child : clip.children()) longest = std::max(longest, longestTimeline(*child));
  return longest;
}

void collectAreas(const Clip& clip, const std::string& owner, Cell& cell) {
  // An unnamed clip goes by the nearest name above it.
  const std::string& name = clip.name().empty() ? owner : clip.name();
  if (const auto box = clip.symbol().area ? clip.bounds() : std::nullopt) cell.areas.emplace_back(name, *box);
  for (const auto& child : clip.children()) collectAreas(*child, name, cell);
}

class Photographer {
 public:
  explicit Photographer(const Options& options)
      : options_(options), library_(stage_.use(std::make_shared<const Movie>(options.movie))) {}

  void add(const std::string& subject) {
    if (subject.ends_with('/')) {
      for (const auto& [name, index] : library_.movie().data().symbolNames) {
        if (name.starts_with(subject)) add(name);
      }
      return;
    }
    const std::vector<std::string> parts = split(subject, ':');
    const std::string& name = parts.at(0);
    const Symbol& symbol = library_.symbol(name);
    // Each --motion gets a row of its own, and states are then not drawn, even if the subject
    // names some.
    for (const std::string& motions : options_.motions) {
      addRow(caption(name, motions), playing(name, motions), "1");
    }
    if (!options_.motions.empty()) return;
    for (const std::string& state : parts.size() > 1 ? split(parts[1], ',') : statesOf(symbol)) {
      addRow(state == "1" ? name : caption(name, state), symbol, state);
    }
  }

  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<std::string> statesOf(const Symbol& symbol) const {
    // Each frame of a stopped symbol counts as a state with its own row. A symbol that plays, or
    // any symbol when --set is used, gets a single row from its start.
    if (!symbol.stopped || !options_.settings.empty()) return {"1"};
    std::vector<std::string> states;
    for (int frame = 1; frame <= symbol.frames; ++frame) {
      const auto label = std::ranges::find(symbol.labels, frame, &Label::frame);
      states.push_back(label != symbol.labels.end() ? label->name : std::to_string(frame));
    }
    return states;
  }

  // Makes a symbol whose one layer shows the puppet and which carries the motions of all the names
  // together, lasting at least as long as the longest. A name without a slash is looked up under
  // cast/.
  const Symbol& playing(const std::string& puppet, const std::string& motions) {
    const MovieData& data = library_.movie().data();
    Symbol& symbol = madeUp_.emplace_back(Symbol{.layers = {{.symbol = data.symbolNames.at(puppet)}}});
    for (const std::string& name : split(motions, ',')) {
      const auto found = data.motionNames.find(name.find('/') == std::string::npos ? "cast/" + name : name);
      if (found == data.motionNames.end()) throw std::runtime_error("there is no motion " + name);
      const Symbol& motion = data.symbols[found->second];
      symbol.frames = std::max(symbol.frames, motion.frames);
      symbol.motions.insert(symbol.motions.end(), motion.motions.begin(), motion.motions.end());
    }
    return symbol;
  }

  void addRow(const std::string& title, const Symbol& symbol, const std::string& state) {
    const auto clip = library_.make(symbol);
    stage_.setRoot(clip);
    if (state != "1") clip->gotoAndStop(state);
    // Settings such as "arm=2" come before the timeline is measured, since they can change which
    // clips are playing.
    for (const std::string& setting : options_.settings) {
      const std::vector<std::string> parts = split(setting, '=');
      clip->child(parts.at(0)).gotoAndStop(parts.at(1));
    }

    // N ticks give N + 1 moments to choose from, because the picture before the first tick counts
    // too.
    const int span = options_.ticks > 0 ? options_.ticks + 1 : longestTimeline(*clip);
    const int moments = std::min(options_.moments, span);
    Row& row = rows_.emplace_back();
    int tick = 0;
    for (int moment = 0; moment < moments; ++moment) {
      // Spreads the moments from the first tick to the last: a span of 25 with 6 moments gives 0,
      // 4, 9, 14, 19 and 24, and captions count from 1. A single moment takes the middle, where
      // the other formula would divide by zero.
      const int wanted = moments == 1 ? span / 2 : moment * (span - 1) / (moments - 1);
      for (; tick < wanted; ++tick) stage_.tick();
      row.push_back({moment == 0 ? title : std::to_string(tick + 1), stage_.draw()});
      if (options_.areas) collectAreas(*clip, "", row.back());
    }
  }

  const Options& options_;
  // A list keeps each symbol in place while more are added. It is declared before the stage and so
  // outlives it, along with the last clip set as its root.
  std::list<Symbol> madeUp_;
  NullDevice device_;
  Stage stage_{device_, device_, 1};
  Library& library_;
  std::vector<Row> rows_;
};

}  // namespace
}  // namespace duskmoor::sheet

int main(int argc, char** argv) {
  using namespace duskmoor::sheet;
  try {
    const Options options = readOptions({argv, argv + argc});
    // The photographer keeps a reference to `options`, which therefore has to outlive it.
    Photographer photographer(options);
    for (std::size_t index = 1; index < options.words.size(); ++index) photographer.add(options.words[index]);
    writeSheet(options.words.front(), photographer.rows(), options.zoom);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
