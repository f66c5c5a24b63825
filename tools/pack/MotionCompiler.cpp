/*
 * Compiles written motions into Motion records in the movie and lists of MotionUse that refer to
 * them. An item in a list is either a motion with a timing of its own, named or written in place,
 * or bare parts that take the timing of the clip around them. build() and named() call each other
 * through the list functions, so motions can be based on other motions to any depth. Along the way
 * the compiler notes each part and label it reads, which checkNames() compares with the finished
 * movie.
 */
#include "pack/MotionCompiler.h"

#include <algorithm>
#include <iostream>

#include "pack/Keys.h"

namespace duskmoor::pack {

namespace {

int lastFrame(const Motion& motion) {
  int last = 1;
  for (const auto& [name, animation] : motion.parts) last = std::max(last, pack::lastFrame(animation));
  return last;
}

// Comes after any shift and before the motion is added, since closing a loop adds keys that depend
// on the final frames.
void setTiming(Motion& motion, int frames, bool loops) {
  motion.frames = frames;
  motion.loops = loops;
  if (!loops) return;
  for (auto& [name, animation] : motion.parts) closeLoop(animation, frames);
}

}  // namespace

bool MotionCompiler::standsAlone(const Node& item) {
  return item.isWord() || item.hasAny({"use", "base", "frames", "loop"});
}

// A motion written in place is built anew on each call. The movie stores equal motions once, so
// asking for its length, its looping and its uses in turn adds no duplicates.
MotionCompiler::Compiled MotionCompiler::standingAlone(const Node& item) {
  if (!item.isWord()) return build(item);
  const auto& [fullName, motion] = project_.motions().find(item, "motion");
  return named(fullName, motion);
}

const MotionCompiler::Compiled& MotionCompiler::named(const std::string& fullName, const Node& motion) {
  if (const auto found = named_.find(fullName); found != named_.end()) return found->second;
  // Names stay in underway_ for good. A finished one is found in named_ above, so meeting it here
  // means that its own build has asked for it.
  if (!underway_.insert(fullName).second) motion.fail(fullName + " is built on itself");
  Node asMap = motion;
  // A plain name or list is treated as a motion with just that as its base.
  if (!motion.isMap()) {
    asMap = {.where = motion.where};
    asMap.set("base", motion);
  }
  // The right side is evaluated first, so no empty entry exists during the build that a motion
  // based on itself could find.
  return named_[fullName] = build(asMap);
}

MotionCompiler::Compiled MotionCompiler::build(const Node& motion) {
  const Node& bases = motion[motion["use"] ? "use" : "base"];
  Motion own = readParts(motion);
  Compiled compiled{.frames = std::max(naturalLength(bases), lastFrame(own))};
  if (motion["frames"]) compiled.frames = motion["frames"].frame();
  const bool isStill = lastFrame(own) == 1;
  // Unless `loop` is written, a motion loops only if all its bases do and it either has no key
  // after frame 1, or has bases and no written `frames`. A wave up to frame 10 over a looping base
  // therefore loops, but not once `frames: 30` is added.
  compiled.loops = motion["loop"].flag((isStill || (bases && !motion["frames"])) && onlyLoops(bases));

  compiled.uses = compile(bases, compiled.frames, compiled.loops);
  setTiming(own, compiled.frames, compiled.loops);
  if (!own.parts.empty()) compiled.uses.push_back({movie_.add(own)});
  return compiled;
}

Motion MotionCompiler::readParts(const Node& motion) {
  Motion parts;
  motion.without({"use", "base", "frames", "loop", "during", "ease"})
      .forEachEntry([&](const std::string& name, const Node& values) {
        values.rejectKeysBut(animatedKeys);
        const Animation& animation = parts.parts[name] = readAnimation(values, motion["ease"]);
        // emplace keeps the first place a name was seen, which is the one a warning shows.
        partsNamed_.emplace(name, values.where);
        for (const ShowKey& key : animation.shows) labelsNamed_.emplace(key.label, values.where);
      });
  return parts;
}

int MotionCompiler::naturalLength(const Node& list) {
  int length = 1;
  for (const Node& item : list.flattened()) {
    const int own = standsAlone(item) ? standingAlone(item).frames : lastFrame(readParts(item));
    // An item with `during` counts up to the end of its range, so `[30, 45]` asks for 45 frames
    // however long the motion itself is.
    length = std::max(length, item["during"] ? readRange(item["during"]).last : own);
  }
  return length;
}

bool MotionCompiler::onlyLoops(const Node& list) {
  return std::ranges::all_of(list.flattened(), [&](const Node& item) {
    // Anything limited to a range counts as not repeating. Bare parts repeat only if they hold
    // still.
    return !item["during"] && (standsAlone(item) ? standingAlone(item).loops : lastFrame(readParts(item)) == 1);
  });
}

std::vector<MotionUse> MotionCompiler::compile(const Node& list, int clipFrames, bool clipLoops) {
  std::vector<MotionUse> uses;
  for (const Node& item : list.flattened()) {
    const auto during = item["during"] ? std::optional(readRange(item["during"])) : std::nullopt;
    if (standsAlone(item)) {
      // A range on the item replaces those of the motions inside it; otherwise they keep their
      // own.
      for (const MotionUse& use : standingAlone(item).uses) uses.push_back({use.motion, during ? during : use.during});
      continue;
    }
    Motion motion = readParts(item);
    if (during) {
      // Keys are written in the clip's frames but stored from the start of the range. For `[30,
      // 45]` they move by -29, so frame 30 becomes 1, and the motion gets 45 - 30 + 1 = 16 frames.
      for (auto& [name, animation] : motion.parts) shift(animation, 1 - during->first);
    }
    setTiming(motion, during ? during->last - during->first + 1 : clipFrames, clipLoops && !during);
    uses.push_back({movie_.add(motion), during});
  }
  return uses;
}

void MotionCompiler::publish(const std::string& fullName, const Node& motion) {
  const Compiled compiled = named(fullName, motion);
  movie_.data().motionNames[fullName] = movie_.add(Symbol{.frames = compiled.frames, .motions = compiled.uses});
}

// Call it once all clips are in the movie, or names that are still to come would be reported. It
// only warns.
void MotionCompiler::checkNames() const {
  std::set<std::string> parts;
  std::set<std::string> labels;
  for (const Symbol& symbol : movie_.data().symbols) {
    for (const Layer& layer : symbol.layers) parts.insert(layer.name);
    for (const Label& label : symbol.labels) labels.insert(label.name);
  }
  for (const auto& [name, where] : partsNamed_) {
    if (!parts.contains(name)) std::cerr << where.text() << ": warning: no clip is named " << name << '\n';
  }
  for (const auto& [name, where] : labelsNamed_) {
    // Labels that begin with a digit are not checked. The cast is needed because isdigit is
    // undefined for negative values.
    if (labels.contains(name) || std::isdigit(static_cast<unsigned char>(name[0])) != 0) continue;
    std::cerr << where.text() << ": warning: no clip has the label " << name << '\n';
  }
}

}  // namespace duskmoor::pack
