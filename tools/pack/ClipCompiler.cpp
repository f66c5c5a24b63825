#include "pack/ClipCompiler.h"

#include <algorithm>

#include "pack/Keys.h"
#include "pack/Lettering.h"
#include "runtime/Sampling.h"

namespace duskmoor::pack {

namespace {

using KeyList = std::vector<std::string_view>;

KeyList operator+(KeyList first, const KeyList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const KeyList timingKeys{"frames", "loop", "once"};
const KeyList clipKeys =
    timingKeys + KeyList{"use",   "with",    "like",   "layers",  "states", "over",  "area",  "text",
                         "field", "size",    "color",  "outline", "width",  "align", "stops", "labels",
                         "crop",  "presses", "cursor", "motion",  "attach", "limbs"};
KeyList layerKeys() {
  return animatedKeys + KeyList{"name", "pivot", "tint", "upright", "visible", "during", "on"};
}

Node mapOf(const std::string& key, const Node& value) {
  Node map{.where = value.where};
  map.set(key, value);
  return map;
}

Node wordAt(const Where& where, int number) {
  return {Node::Kind::word, where, std::to_string(number)};
}

Node withAll(Node map, const Node& more) {
  more.forEachEntry([&](const std::string& key, const Node& value) { map.set(key, value); });
  return map;
}

Presses readPresses(const Node& presses) {
  return static_cast<Presses>(presses.choice({"none", "whole", "children", "all"}));
}

Limb readLimb(const Node& limb) {
  const KeyList keys{"upper", "lower", "end", "target", "lengths", "elbow"};
  limb.rejectKeysBut(keys);
  for (const std::string_view key : keys) {
    if (!limb[key] && key != "end") limb.fail("a limb needs \"" + std::string(key) + "\"");
  }
  const Point lengths = limb["lengths"].point();
  if (lengths.x <= 0 || lengths.y <= 0) limb["lengths"].fail("lengths must be above 0");
  return {limb["upper"].word(), limb["lower"].word(), limb["end"].value, limb["target"].word(), lengths.x, lengths.y,
          limb["elbow"].point()};
}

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

}  // namespace

void ClipCompiler::publish(const std::string& fullName, const Definition& definition) {
  if (!definition.clip["params"]) movie_.data().symbolNames[fullName] = named(fullName, definition);
}

int ClipCompiler::compile(const Node& clip) {
  if (++depth_ > 200) clip.fail("this clip holds itself");
  const int symbol = clip.isWord()   ? named(clip, {})
                     : clip.isList() ? compileMap(mapOf("layers", clip))
                                     : compileMap(resolveLike(clip));
  --depth_;
  return symbol;
}

int ClipCompiler::named(const Node& name, const Node& arguments) {
  const auto& [fullName, definition] = project_.clips().find(name, "picture or clip");
  return arguments.keys.empty() ? named(fullName, definition) : compile(expand(name, arguments));
}

int ClipCompiler::named(const std::string& fullName, const Definition& definition) {
  if (const auto found = named_.find(fullName); found != named_.end()) return found->second;
  int symbol = definition.drawing != nullptr
                   ? movie_.add(Symbol{.picture = movie_.add(*definition.drawing, definition.group)})
                   : compile(expand({Node::Kind::word, definition.where, fullName}, {}));
  if (fullName.find('/') == std::string::npos) symbol = movie_.addCopy(symbol);
  return named_[fullName] = symbol;
}

Node ClipCompiler::expand(const Node& name, const Node& arguments) {
  const Definition& definition = project_.clips().find(name, "clip").second;
  const Node& params = definition.clip["params"];
  arguments.rejectKeysBut({params.keys.begin(), params.keys.end()});
  if (definition.drawing != nullptr) return mapOf("use", name);
  if (!params) return definition.clip;

  Node::Arguments values;
  arguments.forEachEntry([&](const std::string& key, const Node& value) { values[key] = value; });
  params.forEachEntry([&](const std::string& key, const Node& fallback) {
    if (!values.contains(key)) values[key] = fallback.filledIn(values);
  });
  return definition.clip.without({"params"}).filledIn(values);
}

Node ClipCompiler::resolveLike(const Node& clip) {
  if (!clip["like"]) return clip;
  if (++depth_ > 200) clip.fail("this clip is like itself");
  const Node written = expand(clip["like"], clip["with"]);
  const Node base = written.isMap() ? resolveLike(written) : mapOf(written.isList() ? "layers" : "use", written);
  --depth_;
  Node merged = withAll(base, clip.without({"like", "with"}));
  if (base["states"]) merged.set("states", withAll(base["states"], clip["states"]));
  return merged;
}

int ClipCompiler::compileMap(const Node& clip) {
  clip.rejectKeysBut(clipKeys + layerKeys());
  if (clip.hasAny(layerKeys())) {
    if (lastFrame(readAnimation(clip)) > 1) return compileSelfMoving(clip);
    Node group = clip.only({"presses", "cursor"});
    group.set("layers", clip.without({"presses", "cursor"}));
    return compileMap(group);
  }
  const Node& used = clip["use"];
  if (used && std::ranges::none_of(clip.without({"use", "with"}).items, [](const Node& item) { return !!item; })) {
    return used.isWord() ? named(used, clip["with"]) : compile(used);
  }

  Symbol symbol = content(clip);
  addTiming(symbol, clip);
  addAttachments(symbol, clip);
  for (const Node& limb : clip["limbs"].flattened()) symbol.limbs.push_back(readLimb(limb));
  if (clip["presses"]) symbol.presses = readPresses(clip["presses"]);
  if (clip["cursor"]) symbol.handCursor = clip["cursor"].choice({"arrow", "hand"}) == 1;
  if (clip["crop"]) {
    const std::vector<double> crop = clip["crop"].numbers(4);
    symbol.crop = {crop[0], crop[1], crop[0] + crop[2], crop[1] + crop[3]};
  }
  return movie_.add(symbol);
}

Symbol ClipCompiler::content(const Node& clip) {
  Symbol symbol;
  if (clip["use"]) {
    const int used = compileMap(clip.only({"use", "with"}));
    // With no timeline or drawing of its own, it is the used clip with a few things changed.
    if (!clip.hasAny({"motion", "frames", "layers", "states", "over", "area"})) return movie_.symbol(used);
    symbol.layers.push_back({.symbol = used});
  }
  if (clip["area"]) {
    const Point half = clip["area"].point() * 0.5;
    symbol.area = {-half.x, -half.y, half.x, half.y};
  }
  if (const Node& text = clip["text"]) {
    symbol.picture = movie_.addLettering(Lettering(clip).paint(text.word()), text.where.folder());
  }
  if (clip["field"]) symbol.field = textField(clip);
  addStates(symbol, clip);
  return symbol;
}

void ClipCompiler::addStates(Symbol& symbol, const Node& clip) {
  std::vector<Layer> states;
  int frame = 0;
  clip["states"].forEachEntry([&](const std::string& key, const Node& state) {
    for (const std::string& name : words(key)) {
      const Node label{Node::Kind::word, state.where, name};
      const bool isNumber = name.find_first_not_of("0123456789") == std::string::npos;
      frame = isNumber ? label.frame() : frame + 1;
      if (!isNumber) symbol.labels.push_back({name, frame});
      symbol.frames = std::max(symbol.frames, frame);
      const std::size_t first = states.size();
      for (const Node& layer : state.flattened()) {
        states.push_back(compileLayer(layer, {.isState = true}));
        states.back().frames = {{frame, frame}};
        states.back().isAnimation = states.size() == first + 1;
      }
    }
  });
  symbol.stopped = clip["states"].isMap();
  clip["labels"].forEachEntry([&](const std::string& name, const Node& number) {
    symbol.labels.push_back({name, number.frame()});
  });
  std::ranges::stable_sort(symbol.labels, {}, &Label::frame);

  addLayers(symbol, clip["layers"], clip);
  symbol.layers.insert(symbol.layers.end(), states.begin(), states.end());
  addLayers(symbol, clip["over"], clip);
}

void ClipCompiler::addLayers(Symbol& symbol, const Node& layers, const Node& clip) {
  const bool playsThrough = clip["frames"] && !clip.hasAny({"states", "stops"});
  for (const Node& written : layers.flattened()) {
    Layer layer = compileLayer(written, {.timing = playsThrough ? &clip : nullptr});
    if (written["during"]) layer.frames.push_back(readRange(written["during"]));
    for (const Node& on : written["on"].flattened()) {
      const auto label = std::ranges::find(symbol.labels, on.word(), &Label::name);
      const int frame = label != symbol.labels.end() ? label->frame : on.frame();
      layer.frames.push_back({frame, frame});
    }
    symbol.layers.push_back(std::move(layer));
  }
}

void ClipCompiler::addTiming(Symbol& symbol, const Node& clip) {
  for (const Node& stop : clip["stops"].flattened()) symbol.stops.push_back(stop.frame());
  int needed = symbol.frames;
  for (const Label& label : symbol.labels) needed = std::max(needed, label.frame);
  for (const int stop : symbol.stops) needed = std::max(needed, stop);

  if (clip["frames"]) {
    symbol.frames = clip["frames"].frame();
    if (symbol.frames < needed)
      clip["frames"].fail("there is a state, label or stop on frame " + std::to_string(needed));
  } else if (!clip["use"] || clip["motion"]) {
    symbol.frames = std::max(needed, motions_.naturalLength(clip["motion"]));
    for (const Layer& layer : symbol.layers) {
      symbol.frames = std::max(symbol.frames, lastFrame(layer.animation));
      for (const FrameRange& range : layer.frames) symbol.frames = std::max(symbol.frames, range.last);
    }
  } else {
    symbol.frames = needed;
  }

  if (clip["once"].flag()) symbol.stops.push_back(symbol.frames);
  if (clip["loop"].flag()) {
    symbol.loops = true;
    for (Layer& layer : symbol.layers) closeLoop(layer.animation, symbol.frames);
  }
  if (clip["motion"]) symbol.motions = motions_.compile(clip["motion"], symbol.frames, symbol.loops);
}

void ClipCompiler::addAttachments(Symbol& symbol, const Node& clip) {
  for (const Node& sockets : clip["attach"].flattened()) {
    sockets.forEachEntry([&](const std::string& socket, const Node& layers) {
      if (!layers) return;
      if (!hasPart(symbol, socket)) layers.fail("there is no clip named " + socket + " to attach to");
      Node group = mapOf("layers", layers);
      // Keys on what is held count in the frames of the clip that holds it.
      if (movie_.symbol(compileMap(group)).frames > 1) {
        group = withAll(group, clip.only(timingKeys));
        group.set("frames", wordAt(layers.where, std::max(symbol.frames, 2)));
      }
      symbol.attachments.push_back({socket, compileMap(group)});
    });
  }
}

TextField ClipCompiler::textField(const Node& clip) {
  const Lettering lettering(clip);
  const Node& text = clip["field"];
  if (text.word().find_first_not_of(TextField::alphabet) != std::string::npos) text.fail("a field shows only digits");
  TextField field{.text = text.value,
                  .anchor = clip["align"] ? clip["align"].choice({"left", "center", "right"}) / 2.0 : 0.5};
  for (const char letter : TextField::alphabet) {
    // All digits are equally wide, so that a clock does not jiggle.
    field.glyphs.push_back({movie_.addLettering(lettering.paint({letter}), text.where.folder()),
                            lettering.advance(letter == ':' ? ":" : "0")});
  }
  return field;
}

Layer ClipCompiler::compileLayer(const Node& entry, const Parent& parent) {
  if (!entry.isMap()) return {.symbol = compile(entry)};
  Node written = resolveLike(entry);
  written.rejectKeysBut(clipKeys + layerKeys());
  if (parent.isState && written.hasAny({"during", "on"})) written.fail("put this in a group: a state is one frame");

  if (parent.timing != nullptr && !written["frames"] && !motions_.onlyLoops(written["motion"])) {
    written = withAll(parent.timing->only(timingKeys), written);
    if (written["during"]) {
      const FrameRange range = readRange(written["during"]);
      written.set("frames", wordAt(written.where, range.last - range.first + 1));
    }
  }

  Layer layer{.name = written["name"].value,
              .animation = readAnimation(written),
              .visible = written["visible"].flag(true),
              .upright = written["upright"].flag()};
  if (written["presses"]) layer.presses = readPresses(written["presses"]);
  if (written["tint"]) layer.tint = written["tint"].colour();

  const int lastKey = lastFrame(layer.animation);
  if (lastKey > 1 && (parent.isState || (entry["frames"] && lastKey <= entry["frames"].frame() + 1))) {
    const KeyList outer = KeyList{"name", "tint", "upright", "visible", "during", "on", "z"} +
                          (written["at"].isMap() ? KeyList{} : KeyList{"at"});
    layer.symbol = compileSelfMoving(written.without(outer));
    layer.animation = readAnimation(written.only(outer));
  } else {
    layer.symbol = compile(written.without(layerKeys() + KeyList{"presses"}));
    if (written["pivot"]) layer.pivot = written["pivot"].point();
  }
  settle(layer);
  for (const ShowKey& key : layer.animation.shows) {
    if (!movie_.symbol(layer.symbol).findFrame(key.label)) written["show"].fail("there is no frame " + key.label);
  }
  return layer;
}

// A clip whose placement is keyed in its own frames.
int ClipCompiler::compileSelfMoving(const Node& written) {
  const KeyList moved{"motion", "attach", "presses", "cursor"};
  Node group = written.only(timingKeys + moved);
  Node inner = written.without(moved + (written["use"] ? timingKeys : KeyList{}));
  if (inner["frames"]) {
    const Node content = inner.without(layerKeys());
    inner = inner.only(layerKeys());
    inner.set("use", content);
  }
  group.set("layers", inner);
  return compileMap(group);
}

bool ClipCompiler::hasPart(const Symbol& symbol, const std::string& name) const {
  return std::ranges::any_of(symbol.layers,
                             [&](const Layer& layer) {
                               return layer.existsOn(1) &&
                                      (layer.name == name || hasPart(movie_.symbol(layer.symbol), name));
                             }) ||
         std::ranges::any_of(symbol.attachments,
                             [&](const Attachment& held) { return hasPart(movie_.symbol(held.symbol), name); });
}

}  // namespace duskmoor::pack
