#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "runtime/Audio.h"
#include "runtime/Clip.h"
#include "runtime/Random.h"
#include "runtime/System.h"
#include "runtime/Tween.h"

namespace duskmoor {

enum class KeyCode { back, other };

struct KeyEvent {
  KeyCode key;
  bool handled = false;  // unless a handler sets this, the back key leaves the application
};

enum class Orientation { standard, upsideDown, rotatedLeft, rotatedRight };

struct OrientationEvent {
  Orientation before;
  Orientation after;
  bool refused = false;
};

// Handlers outlive nothing: an owner that goes before the stage removes its own.
struct ApplicationEvents {
  Signal<> activate;
  Signal<> deactivate;
  Signal<KeyEvent&> keyDown;
  Signal<OrientationEvent&> orientationChanging;
};

// The running application: a tree of clips, its clock and its input. The same seed and the same calls give the same
// game, tick for tick.
class Stage {
 public:
  Stage(System& system, Audio& audio, std::uint64_t seed);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  System& system() const { return system_; }
  Audio& audio() const { return audio_; }
  Random& random() { return random_; }
  ApplicationEvents& events() { return events_; }

  // A movie stays in use for as long as the stage lives.
  Library& use(std::shared_ptr<const Movie> movie);
  // Loads the file during the next tick once the system has it at hand, and calls one of the two.
  void load(std::filesystem::path file, std::function<void(Library&)> onLoaded,
            std::function<void(const LoadError&)> onError);
  // Does so now, for a caller that must not let time pass.
  void finishLoads();

  void setRoot(std::shared_ptr<Clip> root);
  Clip* root() const { return root_.get(); }
  // The points that are stretched to fill the screen.
  const Rect& area() const { return area_; }
  void setArea(const Rect& area) { area_ = area; }

  // Time

  int tickRate() const { return tickRate_; }
  void setTickRate(int ticksASecond) { tickRate_ = ticksASecond; }
  std::uint64_t ticks() const { return ticks_; }
  // One frame: pending loads, then timelines and their scripts, then the frame event, then tweens.
  void tick();
  std::shared_ptr<Tween> tween(Clip& clip, Tween::Goal goal);

  // Input, in stage points. A press needs no move before it.

  void pointerDown(Point position);
  void pointerMove(Point position);
  void pointerUp(Point position);
  void keyDown(KeyCode key);
  void activate();
  void deactivate();
  // False when the application refuses to turn.
  bool requestOrientation(Orientation before, Orientation after);

  Point pointer() const { return pointer_; }
  // The clip that a press there would report, or null.
  Clip* clipAt(Point position) const;
  bool wantsHandCursor() const;

  // What the stage shows `betweenTicks` (0 to 1) of the way to the next tick. Drawing changes nothing.
  DrawList draw(double betweenTicks = 0) const;

 private:
  friend class Clip;
  using PointerSignal = Signal<const PointerEvent&> ClipEvents::*;

  void movePointer(Point position);
  // Moves a dragged clip to the pointer.
  void follow(Clip& clip, Clip::DragLimit limit) const;
  void bubble(Clip* target, PointerSignal signal);
  void advanceTimelines();
  void sendFrameEvent();
  void advanceTweens();
  void releaseRemoved();

  System& system_;
  Audio& audio_;
  Random random_;
  ApplicationEvents events_;
  std::list<Library> libraries_;
  std::vector<Clip*> listeners_;  // every living clip that has handlers
  std::vector<std::function<void()>> pendingLoads_;

  Rect area_{0, 0, 800, 480};
  int tickRate_ = 1;
  std::uint64_t ticks_ = 0;
  std::vector<std::weak_ptr<Clip>> playing_;  // in the order that they began, a parent before its children
  std::vector<std::shared_ptr<Tween>> tweens_;

  Point pointer_{-1000, -1000};  // nowhere, until it first moves
  bool buttonDown_ = false;
  std::weak_ptr<Clip> hovered_;
  std::weak_ptr<Clip> pressed_;
  struct Dragged {
    std::weak_ptr<Clip> clip;
    Clip::DragLimit limit = Clip::DragLimit::none;
  };
  std::vector<Dragged> dragged_;

  std::vector<std::shared_ptr<Clip>> removed_;  // kept alive until the frame or event is over
  std::shared_ptr<Clip> root_;
};

}  // namespace duskmoor
