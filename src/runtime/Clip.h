#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/DrawList.h"
#include "runtime/Library.h"
#include "runtime/Sampling.h"
#include "runtime/Signal.h"

namespace duskmoor {

class Clip;

struct PointerEvent {
  Clip& target;    // the deepest named clip under the pointer that takes presses
  Point position;  // on the stage
  bool buttonDown;
};

// Pointer events bubble from their target up through its parents.
struct ClipEvents {
  Signal<const PointerEvent&> down;
  Signal<const PointerEvent&> move;
  Signal<const PointerEvent&> out;
  Signal<const PointerEvent&> up;
  Signal<const PointerEvent&> click;
  Signal<> frame;  // every tick, while the clip is on the stage
};

// A frame, by number or by label.
using Frame = std::variant<int, std::string_view>;

// A playing instance of a symbol, and a node of the tree that the stage shows. Make one with make_shared.
//
// An unknown instance name or label is a programming error: std::logic_error, with the clip's path. A removed clip
// runs no further script and stays valid until the frame or input event is over.
class Clip : public std::enable_shared_from_this<Clip> {
 public:
  using Script = std::function<void(Clip&)>;

  // The children of frame 1 exist by the time a derived constructor runs.
  Clip(Library& library, std::string_view symbol);
  Clip(Library& library, const Symbol& symbol);
  // An empty clip, to add children to.
  explicit Clip(Library& library);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  virtual ~Clip();

  Library& library() const { return library_; }
  Stage& stage() const { return library_.stage(); }
  const Symbol& symbol() const { return symbol_; }

  // The tree

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string path() const;
  Clip* parent() const { return parent_; }
  // From back to front.
  const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
  bool onStage() const { return presence_ == Presence::onStage; }

  // `path` is instance names joined by dots; each is looked for among all descendants, the shallowest first.
  Clip& child(std::string_view path) const;
  Clip* find(std::string_view path) const;
  // Every descendant of that name: a puppet may draw one part in two layers.
  std::vector<Clip*> findAll(std::string_view name) const;

  // On top, or at the bottom, of the other children; a clip that is a child already moves there.
  void addChild(std::shared_ptr<Clip> clip);
  void addChildAtBottom(std::shared_ptr<Clip> clip);
  // Does nothing to a clip that has no parent.
  void removeFromParent();
  void raise();
  void swapWith(Clip& sibling);

  // The timeline

  int currentFrame() const;
  int totalFrames() const { return length_; }
  // The nearest label at or before the current frame, or "".
  std::string_view currentLabel() const;
  bool hasLabel(std::string_view label) const;
  // Throws unless the clip has the label, or is long enough for the number.
  void requireFrame(Frame frame) const;
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  // Makes the frame's children and runs their scripts and its own before it returns; the frame that already shows
  // restarts nothing. A number beyond either end means that end.
  void gotoAndStop(Frame frame);
  void gotoAndPlay(Frame frame);
  void nextFrame() { gotoAndStop(currentFrame() + 1); }
  void prevFrame() { gotoAndStop(currentFrame() - 1); }

  // Runs each time the clip arrives on the frame, after the scripts that were added before.
  void addFrameScript(Frame frame, Script script);
  void addScriptToEveryFrame(const Script& script);
  // Spreads the clip's keys and motions over this many frames. From then on only scripts stop it.
  void stretchTo(int frames);
  // Has `setUp` prepare the animation of a state each time it is made, before its frame 1 script runs. If the state
  // shows already, its animation is prepared at once.
  void prepareAnimation(Frame state, Script setUp);

  // Its looks

  double x() const { return placement_.x; }
  double y() const { return placement_.y; }
  Point position() const { return {placement_.x, placement_.y}; }
  void setX(double x) { placement_.x = x; }
  void moveTo(Point point);
  // What keys and motions start from.
  Placement& placement() { return placement_; }
  const Placement& placement() const { return placement_; }

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Nothing outside the rectangle, in the clip's own coordinates, shows or takes presses.
  void setCrop(const Rect& crop) { crop_ = crop; }

  bool isTextField() const { return symbol_.field.has_value(); }
  const std::string& text() const { return text_; }
  void setText(std::string text);

  // A new clip that shows this one as it looks now, within `area` of the stage, and takes presses on all of that.
  std::shared_ptr<Clip> snapshot(const Rect& area) const;

  // The pointer

  Presses presses() const { return presses_; }
  void setPresses(Presses presses) { presses_ = presses; }
  // Leaves its children as they are.
  void setTakesPresses(bool takes);
  bool takesPresses() const { return presses_ == Presses::whole || presses_ == Presses::all; }
  bool childrenTakePresses() const { return presses_ == Presses::children || presses_ == Presses::all; }

  bool handCursor() const { return handCursor_; }
  void setHandCursor(bool shown) { handCursor_ = shown; }
  ClipEvents& events();

  // The box on the stage around all that it shows, hit areas included. None when it is hidden or shows nothing.
  std::optional<Rect> bounds() const;
  bool hitTestPoint(Point stagePoint) const;
  // The pointer in the clip's own coordinates.
  Point pointer() const;

  // While dragged, the clip's origin stays on the pointer, between ticks too. Several clips can be dragged at once.
  // One kept on the stage is moved in from an edge that it would reach past, so that all of a carried thing shows.
  enum class DragLimit { none, stage };
  void startDrag(DragLimit limit = DragLimit::none);
  void stopDrag();

 private:
  friend class Stage;
  friend class Poser;
  friend class Scene;
  friend class Tween;

  enum class Presence { notYetShown, onStage, removed };

  bool removed() const { return presence_ == Presence::removed; }
  bool isRunning() const { return playing_ && length_ > 1 && onStage(); }
  // A loop that nothing watches frame by frame need not be visited on each tick: its frame follows from the ticks.
  bool canCoast() const;
  void startCoasting();
  // Fixes the frame that a coasting clip has come to, before anything changes it or its timeline, and puts it back on
  // the list.
  void settle();
  void joinPlayingClips();
  int frameNumber(Frame frame) const;
  void stretchInStep(int written, int frames);
  bool stopsOn(int frame) const;
  void advance();
  void enterFrame(int frame);
  bool changesLayers(const Moment& before) const;
  void disturbLayer();
  void placeLayers();
  void place(const Layer& layer, const std::optional<Moment>& previousPose);
  void attach(const Attachment& attachment);
  void showKeyedFrame();
  void showKeyedFramesBelow();
  void runScripts();
  void runScriptsOf(const std::multimap<int, Script>& scripts, Clip& subject);
  void adopt(std::shared_ptr<Clip> clip, std::size_t index);
  void setPresence(Presence presence);
  Moment moment(double betweenTicks = 0) const;

  // Visits the ancestors whose motions reach this clip, the nearest first. A puppet that is attached to another
  // follows its own motions only.
  template <class Visit>
  void forEachMover(Visit visit) const {
    bool moved = false;
    for (const Clip* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
      if (!ancestor->symbol_.motions.empty()) {
        visit(*ancestor);
        moved = true;
      }
      if (moved && ancestor->layer_ == nullptr) return;
    }
  }

  Library& library_;
  const Symbol& symbol_;
  const Layer* layer_ = nullptr;  // null unless a timeline placed it
  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<std::shared_ptr<Clip>> children_;
  Presence presence_ = Presence::notYetShown;

  int frame_ = 1;  // while coasting, the frame on which it set off
  int length_;
  bool playing_;
  bool listed_ = false;  // among the stage's playing clips
  bool stretched_ = false;
  bool coasting_ = false;         // running, but off the stage's list
  bool layersDisturbed_ = false;  // code has removed a child of a layer, or sent one to another frame
  std::uint64_t arrivedOn_;       // the tick on which it came to this frame
  std::uint64_t madeOn_;
  unsigned arrivals_ = 0;  // tells a script's caller that the script sent the clip elsewhere
  std::optional<Moment> previousPose_;
  std::multimap<int, Script> scripts_;
  std::multimap<int, Script> animationSetUps_;

  Placement placement_;
  Point glide_;  // how far a tween takes it by the next tick
  bool visible_ = true;
  std::optional<Rect> crop_;
  std::string text_;
  std::unique_ptr<DrawList> still_;  // what a snapshot shows

  Presses presses_;
  bool handCursor_;
  std::unique_ptr<ClipEvents> events_;
};

}  // namespace duskmoor
