#pragma once

#include "runtime/Clip.h"

namespace duskmoor {

// The bar that creeps on for a while after each success.
class ScoreBar {
 public:
  static constexpr int fullFrame = 100;

  ScoreBar(Clip& gameBar, int fillWindow, int jump) : gameBar_(gameBar), fillWindow_(fillWindow), jump_(jump) {
    gameBar_.stop();
  }

  // A fill that is running already is not lengthened.
  void reward();
  void penalise();
  void goTo(int frame) { gameBar_.gotoAndStop(frame); }
  void tick();

 private:
  Clip& gameBar_;
  int fillWindow_;
  int jump_;
  bool barFilling_ = false;
  int timeCounter1_ = 0;  // ticks of the running fill
  int happyCount_ = 0;    // ticks towards the next frame; carries over to the next fill
};

}  // namespace duskmoor
