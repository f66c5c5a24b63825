// One clip as it is placed in another, and whose frames its keys count in.
#include <algorithm>

#include "pack/ClipCompiler.h"
#include "pack/ClipKeys.h"
#include "pack/Templates.h"
#include "runtime/Sampling.h"

namespace duskmoor::pack {

namespace {

// Values that never change need no track.
void settle(Layer& layer) {
  std::vector<Track>& tracks = layer.animation.tracks;
  const bool isStill = std::ranges::all_of(tracks, [](const Track& track) { return track.keys.size() == 1; });
  Animation still;
  std::erase_if(tracks, [&](const Track& track) {
    const bool settles = isStill || (track.keys.size() == 1 && track.property <= Property::z);
    if (settles) still.tracks.push_back(track);
    return settles;
  });
  layer.placement = animate(layer.placement, still, 1);
}

// A state lasts one frame of its parent, so it has only its own to count in. Any other layer has to give `frames`.
bool keysCountInOwnFrames(const Animation& animation, const Node& entry, bool isState) {
  const int lastKey = lastFrame(animation);
  return lastKey > 1 && (isState || (entry["frames"] && lastKey <= entry["frames"].frame() + 1));
}

// What stays with the layer when its keys move inside. A fixed place does, so that code can read and change it.
KeyList keysLeftOutside(const Node& written) {
  KeyList keys{"name", "tint", "upright", "visible", "during", "on", "z"};
  if (!written["at"].isMap()) keys.emplace_back("at");
  return keys;
}

}  // namespace

Presses ClipCompiler::readPresses(const Node& presses) {
  return static_cast<Presses>(presses.choice({"none", "whole", "children", "all"}));
}

Layer ClipCompiler::compileLayer(const Node& entry, const Parent& parent) {
  if (!entry.isMap()) return {.symbol = compile(entry)};
  const Node written = withParentsTiming(resolveLike(project_, entry), parent);
  written.rejectKeysBut(clipKeys + layerKeys);
  if (parent.isState && written.hasAny({"during", "on"})) written.fail("put this in a group: a state is one frame");

  Layer layer{.name = written["name"].value,
              .animation = readAnimation(written),
              .visible = written["visible"].flag(true),
              .upright = written["upright"].flag()};
  if (written["presses"]) layer.presses = readPresses(written["presses"]);
  if (written["tint"]) layer.tint = written["tint"].colour();

  if (keysCountInOwnFrames(layer.animation, entry, parent.isState)) {
    const KeyList outside = keysLeftOutside(written);
    layer.symbol = compileSelfMoving(written.without(outside));
    layer.animation = readAnimation(written.only(outside));
  } else {
    layer.symbol = compile(written.without(layerKeys + KeyList{"presses"}));
    if (written["pivot"]) layer.pivot = written["pivot"].point();
  }
  settle(layer);
  for (const ShowKey& key : layer.animation.shows) {
    if (!movie_.symbol(layer.symbol).findFrame(key.label)) written["show"].fail("there is no frame " + key.label);
  }
  return layer;
}

// A puppet whose motions have an end plays them over as many frames as it shows for.
Node ClipCompiler::withParentsTiming(const Node& written, const Parent& parent) {
  if (parent.timing == nullptr || written["frames"] || motions_.onlyLoops(written["motion"])) return written;
  Node timed = parent.timing->only(timingKeys).with(written);
  if (timed["during"]) {
    const FrameRange range = readRange(timed["during"]);
    timed.set("frames", Node::wordOf(std::to_string(range.last - range.first + 1), timed.where));
  }
  return timed;
}

// A clip whose placement is keyed in its own frames: a group takes the timing, and moves the clip inside it.
int ClipCompiler::compileSelfMoving(const Node& written) {
  const KeyList moved{"motion", "attach", "presses", "cursor"};
  Node group = written.only(timingKeys + moved);
  Node inner = written.without(moved + (written["use"] ? timingKeys : KeyList{}));
  if (inner["frames"]) {
    const Node content = inner.without(layerKeys);
    inner = inner.only(layerKeys);
    inner.set("use", content);
  }
  group.set("layers", inner);
  return compileMap(group);
}

}  // namespace duskmoor::pack
