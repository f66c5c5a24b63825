/*
 * Builds clips and keeps their tree: lookup by name, moving between parents, text, pointer events
 * and dragging. Every change of parent goes through removeFromParent() and adopt(), which keep
 * children_, parent_ and presence_ in agreement. The stage holds the lists shared by all clips:
 * the removed, the listeners and the dragged. A clip enters them here, and leaves the listeners at
 * the latest in its destructor.
 */
#include "runtime/Clip.h"

#include <algorithm>

#include "runtime/Scene.h"
#include "runtime/Stage.h"

namespace duskmoor {

namespace {

// Clips keep a reference to their symbol, so the empty one has to outlive them all.
const Symbol emptySymbol;

// Visits the descendants, the shallowest first, until `visit` returns true for one.
template <class Visit>
Clip* search(const Clip& root, Visit visit) {
  // The queue grows while it is walked, hence the index: a push may move its items. `visit` must
  // not change the children, whose vectors are being iterated.
  std::vector<const Clip*> queue{&root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children()) {
      if (visit(*child)) return child.get();
      if (!child->children().empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

Presses pressesOf(bool itself, bool children) {
  if (itself) return children ? Presses::all : Presses::whole;
  return children ? Presses::children : Presses::none;
}

}  // namespace

Clip::Clip(Library& library) : Clip(library, emptySymbol) {}

Clip::Clip(Library& library, std::string_view symbol) : Clip(library, library.symbol(symbol)) {}

Clip::Clip(Library& library, const Symbol& symbol)
    : library_(library),
      symbol_(symbol),
      length_(symbol.frames),
      playing_(!symbol.stopped),
      arrivedOn_(stage().ticks()),
      madeOn_(arrivedOn_),
      crop_(symbol.crop),
      text_(symbol.field ? symbol.field->text : ""),
      presses_(symbol.presses),
      handCursor_(symbol.handCursor) {
  // No shared_ptr owns the clip yet, so weak_from_this() would be empty. joinPlayingClips() does
  // not get that far, because a clip that is not yet shown is not running.
  enterFrame(1);
}

// The listeners are plain pointers, and children may be held elsewhere and live on, so both must
// forget this clip.
Clip::~Clip() {
  if (events_) std::erase(stage().listeners_, this);
  for (const auto& child : children_) child->parent_ = nullptr;
}

std::string Clip::path() const {
  std::string path = parent_ != nullptr ? parent_->path() : "";
  if (!name_.empty()) path += (path.empty() ? "" : ".") + name_;
  return path;
}

Clip& Clip::child(std::string_view path) const {
  Clip* found = find(path);
  if (found == nullptr) {
    throw std::logic_error("no clip " + std::string(path) + " in \"" + this->path() + "\" on frame " +
                           std::to_string(currentFrame()) + " " + std::string(currentLabel()));
  }
  return *found;
}

// "a.b" takes the first `a` and looks for `b` below that one only; it does not go back to try
// another `a`. An empty part, as in "a." or "a..b", finds nothing.
Clip* Clip::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  if (name.empty()) return nullptr;
  Clip* found = search(*this, [&](const Clip& clip) { return clip.name_ == name; });
  return found != nullptr && dot != std::string_view::npos ? found->find(path.substr(dot + 1)) : found;
}

std::vector<Clip*> Clip::findAll(std::string_view name) const {
  std::vector<Clip*> found;
  search(*this, [&](Clip& clip) {
    if (clip.name_ == name) found.push_back(&clip);
    return false;
  });
  return found;
}

// Removal comes first, so that children_.size() no longer counts a clip that was already here.
void Clip::addChild(std::shared_ptr<Clip> clip) {
  clip->removeFromParent();
  adopt(std::move(clip), children_.size());
}

void Clip::addChildAtBottom(std::shared_ptr<Clip> clip) {
  clip->removeFromParent();
  adopt(std::move(clip), 0);
}

void Clip::adopt(std::shared_ptr<Clip> clip, std::size_t index) {
  if (clip->presence_ != presence_) clip->setPresence(presence_);
  clip->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(clip));
}

void Clip::removeFromParent() {
  if (parent_ == nullptr) return;
  if (layer_ != nullptr) parent_->layersDisturbed_ = true;  // it may show again on the next frame
  // This reference keeps the clip alive once its parent's is erased, even in the middle of its own
  // script.
  stage().removed_.push_back(shared_from_this());
  std::erase(parent_->children_, stage().removed_.back());
  parent_ = nullptr;
  setPresence(Presence::removed);
}

void Clip::setPresence(Presence presence) {
  // Fixes the frame first: a clip still coasting would go on counting ticks after its removal, and
  // joinPlayingClips() passes over it.
  settle();
  presence_ = presence;
  joinPlayingClips();
  for (const auto& child : children_) child->setPresence(presence);
}

void Clip::raise() {
  if (parent_ != nullptr) parent_->addChild(shared_from_this());
}

void Clip::swapWith(Clip& sibling) {
  if (parent_ == nullptr || sibling.parent_ != parent_) {
    throw std::logic_error(path() + " and " + sibling.path() + " are not siblings");
  }
  // Exchanges the two pointers in place. Neither clip is removed, so presence and layers stay
  // undisturbed.
  std::iter_swap(std::ranges::find(parent_->children_, shared_from_this()),
                 std::ranges::find(parent_->children_, sibling.shared_from_this()));
}

void Clip::moveTo(Point point) {
  placement_.x = point.x;
  placement_.y = point.y;
}

void Clip::setText(std::string text) {
  if (!isTextField() || text.find_first_not_of(TextField::alphabet) != std::string::npos) {
    throw std::logic_error(path() + " cannot show \"" + text + "\": only text fields show text, and only digits");
  }
  text_ = std::move(text);
}

std::shared_ptr<Clip> Clip::snapshot(const Rect& area) const {
  auto snapshot = std::make_shared<Clip>(library_);
  snapshot->crop_ = area;
  snapshot->still_ = std::make_unique<DrawList>(Scene().draw(*this));
  return snapshot;
}

void Clip::setTakesPresses(bool takes) {
  presses_ = pressesOf(takes, childrenTakePresses());
}

// The clip joins the listeners on the first call only, so asking for its events is what makes it
// listen.
ClipEvents& Clip::events() {
  if (!events_) {
    events_ = std::make_unique<ClipEvents>();
    stage().listeners_.push_back(this);
  }
  return *events_;
}

std::optional<Rect> Clip::bounds() const {
  return Scene().bounds(*this);
}

bool Clip::hitTestPoint(Point stagePoint) const {
  const std::optional<Rect> box = bounds();
  return box && box->contains(stagePoint);
}

Point Clip::pointer() const {
  return Scene().toStage(*this).inverse().value_or(Matrix{}) * stage().pointer();
}

void Clip::startDrag(DragLimit limit) {
  // Drops an earlier drag of this clip, so that it is listed once, with the new limit.
  stopDrag();
  stage().dragged_.push_back({weak_from_this(), limit});
  stage().follow(*this, limit);
}

// Also sweeps out the entries of clips that no longer exist.
void Clip::stopDrag() {
  std::erase_if(stage().dragged_,
                [&](const auto& dragged) { return dragged.clip.expired() || dragged.clip.lock().get() == this; });
}

}  // namespace duskmoor
