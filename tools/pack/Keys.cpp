/*
 * Reads the values written for a clip or motion part into an Animation, and adjusts the timing of
 * finished ones. readAnimation() walks a table of settings, turns each one present into sorted
 * keys and makes a track for each property. Every track it makes has at least one key, in order of
 * frame, and the functions that find the last frame or close a loop depend on that.
 */
#include "pack/Keys.h"

#include <algorithm>
#include <cmath>

namespace duskmoor::pack {

namespace {

// Ties a written key to the properties it sets. With oneNumberServes, `scale: 2` sets both axes to
// 2, while a lone number for `at` is refused.
struct Setting {
  std::string_view key;
  std::vector<Property> properties;
  bool oneNumberServes = true;
};

// What replaces a value comes before what adds to it.
const std::vector<Setting> settings{
    {"at", {Property::x, Property::y}, false},
    {"angle", {Property::rotation}},
    {"scale", {Property::scaleX, Property::scaleY}},
    {"opacity", {Property::opacity}},
    {"z", {Property::z}},
    {"move", {Property::moveX, Property::moveY}, false},
    {"turn", {Property::turn}},
    {"squash", {Property::squashX, Property::squashY}},
};

struct WrittenKey {
  double frame;
  Ease ease;
  Node value;
};

Ease readEase(const Node& name) {
  // The position in this list is cast to Ease, so its order has to match the enum's.
  return name ? static_cast<Ease>(name.choice({"inout", "linear", "in", "out", "back", "step"})) : Ease::inOut;
}

// A value that is not a map becomes a single key at frame 1. In a map, `10 out` is frame 10 with
// that ease, and a plain `10` takes the ease passed in.
std::vector<WrittenKey> readKeys(const Node& written, Ease ease) {
  if (!written.isMap()) return {{1, ease, written}};
  std::vector<WrittenKey> keys;
  written.forEachEntry([&](const std::string& key, const Node& value) {
    const std::vector<std::string> parts = words(key);
    if (parts.empty() || parts.size() > 2) value.fail("a key is a frame and perhaps an ease, such as \"10 out\"");
    const auto part = [&](std::size_t index) { return Node::wordOf(parts[index], value.where); };
    keys.push_back({part(0).number(), parts.size() == 2 ? readEase(part(1)) : ease, value});
  });
  if (keys.empty()) written.fail("expected at least one key");
  // Stable, so keys on the same frame keep the order in which they were read.
  std::ranges::stable_sort(keys, {}, &WrittenKey::frame);
  return keys;
}

// An empty result stands for `rest`, which can be written for the whole value or for one axis:
// `[4, rest]` gives 4 on axis 0 and nothing on axis 1.
std::optional<double> readValue(const Node& value, const Setting& setting, std::size_t axis) {
  if (value.value == "rest") return std::nullopt;
  if (setting.properties.size() == 1 || (value.isWord() && setting.oneNumberServes)) return value.number();
  if (!value.isList() || value.items.size() != 2) value.fail("expected [x, y]");
  return value.items[axis].value == "rest" ? std::nullopt : std::optional(value.items[axis].number());
}

}  // namespace

Animation readAnimation(const Node& values, const Node& defaultEase) {
  const Ease ease = readEase(values["ease"] ? values["ease"] : defaultEase);
  Animation animation;
  for (const Setting& setting : settings) {
    if (!values[setting.key]) continue;
    // Without an ease in the key itself, z changes in steps, whatever ease the rest of the
    // animation has.
    const std::vector<WrittenKey> keys = readKeys(values[setting.key], setting.key == "z" ? Ease::step : ease);
    for (std::size_t axis = 0; axis < setting.properties.size(); ++axis) {
      Track& track = animation.tracks.emplace_back(Track{setting.properties[axis]});
      for (const WrittenKey& key : keys)
        track.keys.push_back({key.frame, readValue(key.value, setting, axis), key.ease});
    }
  }
  if (values["show"]) {
    for (const WrittenKey& key : readKeys(values["show"], ease))
      animation.shows.push_back({key.frame, key.value.word()});
  }
  return animation;
}

FrameRange readRange(const Node& range) {
  if (!range.isList() || range.items.size() != 2 || range.items[0].frame() > range.items[1].frame()) {
    range.fail("expected [first frame, last frame]");
  }
  return {range.items[0].frame(), range.items[1].frame()};
}

// Rounds up, so a last key at 10.5 gives 11. An animation without keys gives 1.
int lastFrame(const Animation& animation) {
  double last = animation.shows.empty() ? 1 : animation.shows.back().frame;
  for (const Track& track : animation.tracks) last = std::max(last, track.keys.back().frame);
  return static_cast<int>(std::ceil(last));
}

void closeLoop(Animation& animation, int frames) {
  for (Track& track : animation.tracks) {
    // Copies, because inserting into the vector would invalidate references to its keys.
    Key first = track.keys.front();
    Key last = track.keys.back();
    // One key never changes, and a last key a full loop after the first has closed the track
    // already, such as keys at 1 and 21 in 20 frames.
    if (track.keys.size() == 1 || last.frame >= first.frame + frames) continue;
    last.frame -= frames;
    // With 20 frames and keys at 5 and 15, the last is repeated at -5 and the first at 25, so both
    // ends of the loop have a key to run from or to. A first key at frame 1 needs none before it.
    if (first.frame > 1) track.keys.insert(track.keys.begin(), last);
    first.frame += frames;
    track.keys.push_back(first);
  }
}

void shift(Animation& animation, int frames) {
  for (Track& track : animation.tracks) {
    for (Key& key : track.keys) key.frame += frames;
  }
  for (ShowKey& key : animation.shows) key.frame += frames;
}

}  // namespace duskmoor::pack
