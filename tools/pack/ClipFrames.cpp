// A clip's timeline: its states and labels, the frames on which each layer shows, and its length.
#include <algorithm>

#include "pack/ClipCompiler.h"
#include "pack/Keys.h"

namespace duskmoor::pack {

namespace {

// `symbol.frames` already counts the states, or the frames of a used clip that this one copies.
int lastMarkedFrame(const Symbol& symbol) {
  int last = symbol.frames;
  for (const Label& label : symbol.labels) last = std::max(last, label.frame);
  for (const int stop : symbol.stops) last = std::max(last, stop);
  return last;
}

int lastFrameOfLayers(const Symbol& symbol) {
  int last = 1;
  for (const Layer& layer : symbol.layers) {
    last = std::max(last, lastFrame(layer.animation));
    for (const FrameRange& range : layer.frames) last = std::max(last, range.last);
  }
  return last;
}

}  // namespace

// The states lie between `layers` and `over`, but come first because those may name their labels.
void ClipCompiler::addFrames(Symbol& symbol, const Node& clip) {
  const std::vector<Layer> states = compileStates(symbol, clip["states"]);
  symbol.stopped = clip["states"].isMap();
  clip["labels"].forEachEntry([&](const std::string& name, const Node& number) {
    symbol.labels.push_back({name, number.frame()});
  });
  // Labels on the same frame keep their order, those of states first. Where a name occurs twice, a
  // search from the front finds the earlier frame.
  std::ranges::stable_sort(symbol.labels, {}, &Label::frame);

  addLayers(symbol, clip["layers"], clip);
  symbol.layers.insert(symbol.layers.end(), states.begin(), states.end());
  addLayers(symbol, clip["over"], clip);
}

// Gives the symbol a frame for each state, and returns the layers that show on them.
std::vector<Layer> ClipCompiler::compileStates(Symbol& symbol, const Node& states) {
  std::vector<Layer> layers;
  int frame = 0;
  states.forEachEntry([&](const std::string& names, const Node& state) {
    for (const std::string& name : words(names)) {
      const bool isNumber = name.find_first_not_of("0123456789") == std::string::npos;
      // Counting runs on across entries, and a number jumps without making a label: "up over 5
      // down" gives frames 1, 2, 5 and 6, with labels on 1, 2 and 6.
      frame = isNumber ? Node::wordOf(name, state.where).frame() : frame + 1;
      if (!isNumber) symbol.labels.push_back({name, frame});
      symbol.frames = std::max(symbol.frames, frame);

      const std::size_t first = layers.size();
      for (const Node& written : state.flattened()) {
        Layer layer = compileLayer(written, {.isState = true});
        layer.frames = {{frame, frame}};
        // Only the first layer written for a state is marked.
        layer.isAnimation = layers.size() == first;
        layers.push_back(std::move(layer));
      }
    }
  });
  return layers;
}

void ClipCompiler::addLayers(Symbol& symbol, const Node& layers, const Node& clip) {
  // Layers take on the clip's timing only if its length is written and neither states nor stops
  // break up its run.
  const bool playsThrough = clip["frames"] && !clip.hasAny({"states", "stops"});
  for (const Node& written : layers.flattened()) {
    Layer layer = compileLayer(written, {.timing = playsThrough ? &clip : nullptr});
    if (written["during"]) layer.frames.push_back(readRange(written["during"]));
    for (const Node& on : written["on"].flattened()) {
      const auto label = std::ranges::find(symbol.labels, on.word(), &Label::name);
      // A label wins over a number, and the states' labels are already in place here. With "down"
      // on frame 3, the layer gets the range 3 to 3.
      const int frame = label != symbol.labels.end() ? label->frame : on.frame();
      layer.frames.push_back({frame, frame});
    }
    symbol.layers.push_back(std::move(layer));
  }
}

// The order matters: written stops help to decide the length, while the stop for `once`, the
// closing of loops and the motions need it settled. Layers must be in the symbol before this runs,
// and addAttachments reads the resulting `frames` afterwards.
void ClipCompiler::addTiming(Symbol& symbol, const Node& clip) {
  for (const Node& stop : clip["stops"].flattened()) symbol.stops.push_back(stop.frame());
  symbol.frames = length(symbol, clip);

  if (clip["once"].flag()) symbol.stops.push_back(symbol.frames);
  if (clip["loop"].flag()) {
    symbol.loops = true;
    for (Layer& layer : symbol.layers) closeLoop(layer.animation, symbol.frames);
  }
  if (clip["motion"]) symbol.motions = motions_.compile(clip["motion"], symbol.frames, symbol.loops);
}

// As written, or else as long as what it holds.
int ClipCompiler::length(const Symbol& symbol, const Node& clip) {
  const int needed = lastMarkedFrame(symbol);
  if (const Node& written = clip["frames"]) {
    // A written length may exceed what is needed but not cut it short: with a label on frame 8,
    // `frames` of 6 fails.
    if (written.frame() < needed) written.fail("there is a state, label or stop on frame " + std::to_string(needed));
    return written.frame();
  }
  // Without a motion, a clip that uses another is not lengthened by its layers' keys or ranges.
  if (clip["use"] && !clip["motion"]) return needed;
  // The longest wins: a label on frame 4, a motion of 12 frames and a layer that shows until 20
  // give 20.
  return std::max({needed, motions_.naturalLength(clip["motion"]), lastFrameOfLayers(symbol)});
}

}  // namespace duskmoor::pack
