/*
 * Moves a clip along its timeline and makes its children match the frame. advance(), the goto
 * methods and the constructor all lead to enterFrame(), which places layers, then applies keys and
 * motions, then runs scripts. Scripts may send the clip elsewhere at any of these points, so the
 * callers compare arrivals_ with the value they noted and give up when it has changed. A coasting
 * clip has an outdated frame_, so whatever changes the timeline calls settle() first.
 */
#include <algorithm>
#include <utility>

#include "runtime/Clip.h"
#include "runtime/Stage.h"

namespace duskmoor {

// While coasting, counts on from the frame it set off on. From frame 3 of 10, after 12 ticks: (2 +
// 12) % 10 + 1 = 5.
int Clip::currentFrame() const {
  if (!coasting_) return frame_;
  const std::uint64_t passed = stage().ticks() - arrivedOn_;
  return static_cast<int>((static_cast<std::uint64_t>(frame_ - 1) + passed) % static_cast<std::uint64_t>(length_)) + 1;
}

// Relies on the labels being in order of frame. With labels on 1, 10 and 20, frame 12 finds the
// one on 20 and steps back to the one on 10.
std::string_view Clip::currentLabel() const {
  const auto next = std::ranges::upper_bound(symbol_.labels, currentFrame(), {}, &Label::frame);
  return next == symbol_.labels.begin() ? std::string_view() : (next - 1)->name;
}

bool Clip::hasLabel(std::string_view label) const {
  return std::ranges::find(symbol_.labels, label, &Label::name) != symbol_.labels.end();
}

int Clip::frameNumber(Frame frame) const {
  if (const int* number = std::get_if<int>(&frame)) return std::clamp(*number, 1, length_);
  const std::string_view label = std::get<std::string_view>(frame);
  const std::optional<int> number = symbol_.findFrame(label);
  if (!number) throw std::logic_error(path() + " has no label \"" + std::string(label) + "\"");
  return *number;
}

void Clip::requireFrame(Frame frame) const {
  const int nearest = frameNumber(frame);
  // frameNumber() clamps, so a number that comes back changed was out of range: 12 in a clip of 10
  // frames comes back as 10, and throws.
  if (const int* number = std::get_if<int>(&frame); number != nullptr && *number != nearest) {
    throw std::logic_error(path() + " has no frame " + std::to_string(*number));
  }
}

Moment Clip::moment(double betweenTicks) const {
  return {&symbol_, length_, currentFrame() + (playing_ && length_ > 1 ? betweenTicks : 0)};
}

void Clip::play() {
  playing_ = true;
  joinPlayingClips();
}

void Clip::stop() {
  settle();
  playing_ = false;
}

// Whatever must happen on a certain frame rules coasting out, since a coasting clip does not enter
// its frames one by one. Stops do not count once the clip is stretched, because stopsOn() then
// ignores them.
bool Clip::canCoast() const {
  return scripts_.empty() && (stretched_ || symbol_.stops.empty()) && !symbol_.layersChange && symbol_.motions.empty();
}

void Clip::startCoasting() {
  coasting_ = true;
  listed_ = false;
}

void Clip::settle() {
  if (!coasting_) return;
  // Must come before the next two lines: currentFrame() still needs the old arrivedOn_ and
  // coasting_.
  frame_ = currentFrame();
  arrivedOn_ = stage().ticks();
  coasting_ = false;
  joinPlayingClips();
}

// The parent puts a child that its layer keys back on the keyed frame.
void Clip::disturbLayer() {
  if (parent_ != nullptr && layer_ != nullptr && layer_->animation.shows.size() > 1) parent_->layersDisturbed_ = true;
}

void Clip::joinPlayingClips() {
  // The exchange is reached only by a running clip, and marks it as listed in the same step, so it
  // cannot be listed twice.
  if (coasting_ || !isRunning() || std::exchange(listed_, true)) return;
  stage().playing_.push_back(weak_from_this());
}

void Clip::gotoAndStop(Frame frame) {
  settle();
  disturbLayer();
  const int number = frameNumber(frame);
  playing_ = false;
  if (number != frame_) enterFrame(number);
}

void Clip::gotoAndPlay(Frame frame) {
  settle();
  disturbLayer();
  const int number = frameNumber(frame);
  // Starts playing before the frame is entered, so that a stop or a script on that frame has the
  // last word.
  play();
  if (number != frame_) enterFrame(number);
}

void Clip::addFrameScript(Frame frame, Script script) {
  requireFrame(frame);
  // A clip with scripts may not coast, so it goes back to being visited on each tick. Scripts of
  // one frame keep the order in which they were added, as a multimap does for equal keys.
  settle();
  scripts_.emplace(frameNumber(frame), std::move(script));
}

void Clip::addScriptToEveryFrame(const Script& script) {
  for (int frame = 1; frame <= length_; ++frame) addFrameScript(frame, script);
}

void Clip::stretchTo(int frames) {
  settle();
  if (symbol_.frames > 1) stretchInStep(symbol_.frames, frames);
  length_ = std::max(frames, 1);
  frame_ = std::min(frame_, length_);
  stretched_ = true;
  play();
}

// Descendants that were written to the same length are meant to play in step.
void Clip::stretchInStep(int written, int frames) {
  for (const auto& child : children_) {
    child->settle();
    // Only a child still playing on its frame 1 is stretched. Its stretched_ stays false, so its
    // own stops go on working.
    if (child->symbol_.frames == written && child->playing_ && child->frame_ == 1) child->length_ = std::max(frames, 1);
    child->stretchInStep(written, frames);
  }
}

bool Clip::stopsOn(int frame) const {
  // A stop on the last written frame moves with the length: written on 30 of 30 and stretched to
  // 60 by a parent, it stops on 60.
  const auto isStop = [&](int stop) { return frame == (stop == symbol_.frames ? length_ : stop); };
  return !stretched_ && std::ranges::any_of(symbol_.stops, isStop);
}

void Clip::prepareAnimation(Frame state, Script setUp) {
  const int frame = frameNumber(state);
  const auto isAnimation = [&](const Layer& layer) { return layer.isAnimation && layer.existsOn(frame); };
  if (std::ranges::none_of(symbol_.layers, isAnimation)) {
    throw std::logic_error(path() + " has no animation in its state " + std::to_string(frame));
  }
  const auto added = animationSetUps_.emplace(frame, std::move(setUp));
  if (frame != currentFrame()) return;
  const auto shown = std::ranges::find_if(
      children_, [](const auto& child) { return child->layer_ != nullptr && child->layer_->isAnimation; });
  if (shown == children_.end()) return;
  // Holds the animation itself, since `setUp` may change the children that `shown` points into.
  const std::shared_ptr<Clip> animation = *shown;
  added->second(*animation);
}

void Clip::advance() {
  // A clip that already came to a frame on this tick, say by a script, is not moved twice. The
  // last frame wraps: 10 % 10 + 1 = 1.
  if (isRunning() && arrivedOn_ != stage().ticks()) enterFrame(frame_ % length_ + 1);
}

void Clip::enterFrame(int frame) {
  // Taken before frame_ changes, to compare the old pose with the new.
  const Moment before = moment();
  frame_ = frame;
  arrivedOn_ = stage().ticks();
  const unsigned arrival = ++arrivals_;
  if (stopsOn(frame)) playing_ = false;

  if (arrival == 1 || changesLayers(before)) placeLayers();
  // The script of a new child has sent this clip to another frame, and that nested call has
  // already done the rest.
  if (arrival != arrivals_) return;
  if (arrival == 1) {
    for (const Attachment& attachment : symbol_.attachments) attach(attachment);
  }
  if (!symbol_.motions.empty() && (arrival == 1 || choosesOtherFrames(before, moment(), library_.movie().data()))) {
    showKeyedFramesBelow();
  }
  runScripts();
}

// A step from one written frame to the next needs the layers looked at only where the movie changes them.
bool Clip::changesLayers(const Moment& before) const {
  if (!symbol_.layersChange) return false;
  if (layersDisturbed_) return true;
  // Going from the last frame back to 1 is not a step, so the layers are then looked at in full.
  const bool stepped = length_ == symbol_.frames && frame_ == static_cast<int>(before.frame) + 1;
  return !stepped || symbol_.layersChangeOn[frame_];
}

void Clip::placeLayers() {
  const int frame = static_cast<int>(moment().writtenFrame() + frameSlack);
  const unsigned arrival = arrivals_;

  std::optional<Moment> previousPose;
  // Backwards, because removing a child shifts only those behind it, which have had their turn.
  for (std::size_t index = children_.size(); index-- > 0;) {
    Clip& child = *children_[index];
    if (child.layer_ == nullptr) continue;
    if (child.layer_->existsOn(frame)) {
      if (child.layer_->animation.shows.size() > 1) child.showKeyedFrame();
      continue;
    }
    // The pose of an animation that is leaving, noted for the one that place() makes next.
    if (child.layer_->isAnimation && !child.symbol_.motions.empty()) previousPose = child.moment();
    child.removeFromParent();
  }
  // What this did so far disturbs nothing; what the scripts of new children do may.
  layersDisturbed_ = false;

  for (const Layer& layer : symbol_.layers) {
    // A layer of all frames that is missing later on was removed by code, and stays away.
    if (arrival > 1 && layer.frames.empty()) continue;
    if (!layer.existsOn(frame)) continue;
    if (std::ranges::any_of(children_, [&](const auto& child) { return child->layer_ == &layer; })) continue;
    place(layer, previousPose);
    if (arrival != arrivals_) return;
  }
}

void Clip::place(const Layer& layer, const std::optional<Moment>& previousPose) {
  const std::shared_ptr<Clip> child = library_.make(library_.movie().data().symbols[layer.symbol]);
  child->layer_ = &layer;
  child->name_ = layer.name;
  child->placement_ = layer.placement;
  if (!layer.visible) child->visible_ = false;
  if (layer.presses) child->presses_ = *layer.presses;
  if (layer.isAnimation) child->previousPose_ = previousPose;

  // A layer's address stands for its depth. Children added by code have no layer and are passed
  // over: between layers 1 and 3 with such a child after 1, layer 2 goes in just before 3.
  const auto above = std::ranges::find_if(children_, [&](const auto& sibling) { return sibling->layer_ > &layer; });
  adopt(child, static_cast<std::size_t>(above - children_.begin()));

  child->showKeyedFrame();
  bool moved = false;
  child->forEachMover([&](const Clip&) { moved = true; });
  if (moved) child->showKeyedFramesBelow();

  // The set-ups are looked up by this clip's frame but run on the child, ahead of the child's own
  // scripts.
  if (layer.isAnimation) runScriptsOf(animationSetUps_, *child);
  // A derived constructor adds its scripts after frame 1 was entered, so they have not run yet. If
  // the child has been sent on since, entering that frame ran the scripts due there.
  if (child->arrivals_ == 1) child->runScripts();
}

void Clip::attach(const Attachment& attachment) {
  // Where a part is drawn in two layers, the front one holds things.
  const std::vector<Clip*> sockets = findAll(attachment.socket);
  // With no clip of exactly that name, child() tries it as a dotted path, or throws with this
  // clip's path.
  Clip& socket = sockets.empty() ? child(attachment.socket) : *sockets.back();
  socket.addChild(library_.make(library_.movie().data().symbols[attachment.symbol]));
}

void Clip::showKeyedFrame() {
  const std::string* label = nullptr;
  if (layer_ != nullptr && !layer_->animation.shows.empty()) {
    chooseFrame(label, layer_->animation, parent_->moment().writtenFrame());
  }
  // Kept to tell afterwards whether a motion has replaced the layer's own choice.
  const std::string* const ownLabel = label;
  if (!name_.empty()) {
    forEachMover([&](const Clip& mover) { chooseFrame(label, name_, mover.moment(), library_.movie().data()); });
  }
  // A layer's single `show` only says where it starts: code may send it on.
  if (label == nullptr || (label == ownLabel && layer_->animation.shows.size() == 1 && arrivals_ > 1)) return;
  // Motions are shared, and not every puppet has every face.
  if (const std::optional<int> frame = symbol_.findFrame(*label)) gotoAndStop(*frame);
}

void Clip::showKeyedFramesBelow() {
  // By index: a frame's script may change the children.
  for (std::size_t index = 0; index < children_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    Clip& child = *children_[index];
    // Clips with one frame or no name have nothing to choose, but their descendants may.
    if (child.symbol_.frames > 1 && !child.name_.empty()) child.showKeyedFrame();
    child.showKeyedFramesBelow();
  }
}

void Clip::runScripts() {
  runScriptsOf(scripts_, *this);
}

void Clip::runScriptsOf(const std::multimap<int, Script>& scripts, Clip& subject) {
  // Both are this clip's, not the subject's: the run ends when a script removes this clip or sends
  // it elsewhere. A script added for the same frame meanwhile still runs in this pass, as it is
  // inserted behind the others.
  const unsigned arrival = arrivals_;
  const int frame = frame_;
  for (auto script = scripts.lower_bound(frame); script != scripts.end() && script->first == frame; ++script) {
    if (removed() || arrival != arrivals_) return;
    script->second(subject);
  }
}

}  // namespace duskmoor
