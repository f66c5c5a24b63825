/*
 * Drives the clip tree by ticks and input. A tick finishes loads before it advances timelines, so
 * clips that a load callback starts can play at once; the frame event and the tweens follow.
 * Pointer input first drags clips and finds the one beneath, then bubbles events from it to the
 * root. Scripts can change the lists at many of these steps, so loops hold strong pointers or walk
 * copies, and removed clips are let go at the end.
 */
#include "runtime/Stage.h"

#include <algorithm>
#include <utility>

#include "runtime/Scene.h"

namespace duskmoor {

namespace {

std::weak_ptr<Clip> watch(Clip* clip) {
  return clip != nullptr ? clip->weak_from_this() : std::weak_ptr<Clip>();
}

}  // namespace

Stage::Stage(System& system, Audio& audio, std::uint64_t seed) : system_(system), audio_(audio), random_(seed) {}

// Destroying removed clips can put more in the list, so this repeats until it stays empty.
Stage::~Stage() {
  // Destructors of clips may still call on the stage.
  root_.reset();
  while (!removed_.empty()) std::exchange(removed_, {});
}

void Stage::setRoot(std::shared_ptr<Clip> root) {
  if (root_) root_->setPresence(Clip::Presence::removed);
  root_ = std::move(root);
  root_->setPresence(Clip::Presence::onStage);
}

Library& Stage::use(std::shared_ptr<const Movie> movie) {
  return libraries_.emplace_back(*this, std::move(movie));
}

// The fetch callback only queues work; finishLoads reads the file and runs the callbacks. A failed
// fetch is thrown as a LoadError to share the way out with an unreadable file. onLoaded runs
// outside the try, so its own errors never reach onError.
void Stage::load(std::filesystem::path file, std::function<void(Library&)> onLoaded,
                 std::function<void(const LoadError&)> onError) {
  auto load = [this, file, onLoaded = std::move(onLoaded), onError = std::move(onError)](bool fetched) {
    pendingLoads_.emplace_back([this, file, fetched, onLoaded, onError] {
      std::shared_ptr<const Movie> movie;
      try {
        if (!fetched) throw LoadError("cannot fetch " + file.string());
        movie = std::make_shared<const Movie>(file);
      } catch (const LoadError& error) {
        return onError(error);
      }
      onLoaded(use(movie));
    });
  };
  system_.fetch(file, std::move(load));
}

void Stage::finishLoads() {
  // Loads queued by these callbacks wait for the next call.
  for (const auto& load : std::exchange(pendingLoads_, {})) load();
}

void Stage::tick() {
  ++ticks_;
  finishLoads();
  advanceTimelines();
  sendFrameEvent();
  advanceTweens();
  releaseRemoved();
}

void Stage::advanceTimelines() {
  // By index: scripts add to the list.
  for (std::size_t index = 0; index < playing_.size(); ++index) {  // NOLINT(modernize-loop-convert)
    // A strong copy, since the vector can grow and move while the clip advances.
    const auto clip = playing_[index].lock();
    if (!clip) continue;
    clip->advance();
    clip->listed_ = clip->isRunning();
    if (clip->listed_ && clip->canCoast()) clip->startCoasting();
    // Only emptied here, so that the indexes hold until the loop is over.
    if (!clip->listed_) playing_[index].reset();
  }
  std::erase_if(playing_, [](const auto& clip) { return clip.expired(); });
}

void Stage::sendFrameEvent() {
  // Gathered first, as handlers can change the listeners; a clip removed by an earlier handler is
  // skipped below.
  std::vector<std::shared_ptr<Clip>> listening;
  for (Clip* clip : listeners_) {
    if (!clip->events_->frame.empty() && clip->onStage()) listening.push_back(clip->shared_from_this());
  }
  for (const auto& clip : listening) {
    if (!clip->removed()) clip->events_->frame.emit();
  }
}

void Stage::advanceTweens() {
  // Tweens started meanwhile first advance on the next tick.
  for (const auto& tween : std::vector(tweens_)) tween->advance();
  std::erase_if(tweens_, [](const auto& tween) { return !tween->isPlaying(); });
}

void Stage::releaseRemoved() {
  // The list is emptied before its clips die, so their destructors can add to it; those wait for
  // the next release.
  std::exchange(removed_, {});
}

std::shared_ptr<Tween> Stage::tween(Clip& clip, Tween::Goal goal) {
  return tweens_.emplace_back(std::make_shared<Tween>(clip, std::move(goal), tickRate_));
}

void Stage::follow(Clip& clip, Clip::DragLimit limit) const {
  if (clip.parent() == nullptr) return;
  clip.moveTo(clip.parent()->pointer());
  const std::optional<Rect> box = limit == Clip::DragLimit::stage ? clip.bounds() : std::nullopt;
  if (!box) return;

  // Past the left or the top edge first, should it be larger than the stage.
  const auto inward = [](double low, double high, double min, double max) {
    // On a stage from 0 to 800, a box from 780 to 830 gives -30 and one from -20 to 30 gives 20.
    return low < min ? min - low : std::min(0.0, max - high);
  };
  const Point shift{inward(box->left, box->right, area_.left, area_.right),
                    inward(box->top, box->bottom, area_.top, area_.bottom)};
  const Matrix toStage = Scene().toStage(*clip.parent());
  const auto toParent = toStage.inverse();
  if (!toParent || (shift.x == 0 && shift.y == 0)) return;
  // The shift is in stage units, so the position goes to stage space and back.
  clip.moveTo(*toParent * (toStage * clip.position() + shift));
}

void Stage::movePointer(Point position) {
  pointer_ = position;
  // Dragging comes first, so that the search below finds clips where they now lie.
  for (const auto& dragged : dragged_) {
    if (const auto clip = dragged.clip.lock()) follow(*clip, dragged.limit);
  }
  const auto left = std::exchange(hovered_, watch(clipAt(position))).lock();
  if (left != hovered_.lock()) bubble(left.get(), &ClipEvents::out);
}

void Stage::pointerDown(Point position) {
  movePointer(position);
  buttonDown_ = true;
  pressed_ = hovered_;
  bubble(hovered_.lock().get(), &ClipEvents::down);
  releaseRemoved();
}

void Stage::pointerMove(Point position) {
  movePointer(position);
  bubble(hovered_.lock().get(), &ClipEvents::move);
  releaseRemoved();
}

void Stage::pointerUp(Point position) {
  movePointer(position);
  buttonDown_ = false;
  const auto target = hovered_.lock();
  bubble(target.get(), &ClipEvents::up);
  // A click needs press and release on the same clip; the press is forgotten either way.
  if (std::exchange(pressed_, {}).lock() == target) bubble(target.get(), &ClipEvents::click);
  releaseRemoved();
}

void Stage::bubble(Clip* target, PointerSignal signal) {
  std::vector<std::shared_ptr<Clip>> path;
  // The whole path is held before any handler runs, so removing or moving a clip can't break the
  // climb. A null target gives an empty path, and nothing is sent.
  for (Clip* clip = target; clip != nullptr; clip = clip->parent()) path.push_back(clip->shared_from_this());
  for (const auto& clip : path) {
    if (clip->events_ && !clip->removed()) (*clip->events_.*signal).emit({*path.front(), pointer_, buttonDown_});
  }
}

void Stage::keyDown(KeyCode key) {
  KeyEvent event{key};
  events_.keyDown.emit(event);
  // Asked after all handlers have run, so that one of them can claim the key.
  if (key == KeyCode::back && !event.handled) system_.quit();
  releaseRemoved();
}

void Stage::activate() {
  events_.activate.emit();
  releaseRemoved();
}

void Stage::deactivate() {
  events_.deactivate.emit();
  releaseRemoved();
}

bool Stage::requestOrientation(Orientation before, Orientation after) {
  OrientationEvent event{before, after};
  events_.orientationChanging.emit(event);
  releaseRemoved();
  return !event.refused;
}

Clip* Stage::clipAt(Point position) const {
  // Picks clips where the tick left them, though draw may show them further on.
  return root_ ? Scene().pick(*root_, position) : nullptr;
}

bool Stage::wantsHandCursor() const {
  for (const Clip* clip = hovered_.lock().get(); clip != nullptr; clip = clip->parent()) {
    if (clip->handCursor() && !clip->removed()) return true;
  }
  return false;
}

DrawList Stage::draw(double betweenTicks) const {
  return root_ ? Scene(betweenTicks).draw(*root_) : DrawList();
}

}  // namespace duskmoor
