#pragma once

#include <optional>
#include <vector>

#include "runtime/Clip.h"

namespace duskmoor {

// The hint hand `hand1`, and whatever is on the pointer: the hand `bigHand`, or a carry clip in its place.
class Hands {
 public:
  static constexpr double offStage = -300;

  // A carry clip that is put down waits at `parkX`.
  explicit Hands(Clip& level, double parkX = offStage);

  void point(Frame spot) { hand1_.gotoAndStop(spot); }
  // Rings a thing that the hint hand does not point at, in a level that has a clip `glint`.
  void mark(const Clip& thing);
  // Takes away the hint hand and the ring.
  void unmark();
  void stopPointing();

  // The carry clip, or null.
  Clip* dragObject() const { return dragObject_; }
  void pickUp(Clip& carryClip);
  // The carry clip stays where it is, and counts as carried until it is removed.
  void letGo();
  void removeDragObject();
  // Puts a carry clip out of sight.
  static void park(Clip& clip, double x = offStage);

  // The paw shows for a moment where the finger let go. One that would lie on any of these faces goes down below it.
  void keepPawOff(const std::vector<Rect>& faces);

  // On every tick that the level runs.
  void attachHand();
  // Until the next tick, so that it is not in the picture behind the pause screen.
  void hideHand() { bigHand_.setVisible(false); }
  // For good: the system pointer takes over.
  void retire();

 private:
  Clip& hand1_;
  Clip& bigHand_;
  Clip& soundPannel_;
  Clip* glint_;
  double parkX_;
  Clip* dragObject_ = nullptr;
  bool showHand_ = true;
  bool following_ = false;
  std::optional<Point> settledAt_;  // the fingertip, while the paw has been moved off a face
};

}  // namespace duskmoor
