#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "runtime/Ease.h"
#include "runtime/Geometry.h"

namespace duskmoor {

class Clip;

// Takes a clip from where it stands to a place or an opacity, on game time. Stage::tween starts one.
class Tween {
 public:
  struct Goal {
    std::optional<Point> position;
    std::optional<double> opacity;
    double seconds = 0;
    Ease ease = Ease::out;
    std::function<void()> onFinish;  // never called once the tween is stopped or its clip removed
  };

  Tween(Clip& clip, Goal goal, int tickRate);

  bool isPlaying() const { return playing_; }
  void stop();

 private:
  friend class Stage;

  void advance();
  Placement placementAt(int tick) const;
  void show(Clip& clip) const;

  std::weak_ptr<Clip> clip_;
  Goal goal_;
  Placement start_;
  int ticks_;
  int elapsed_ = 0;
  bool playing_ = true;
};

}  // namespace duskmoor
