#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

namespace duskmoor {

// Something that happens: a member function of the screen or level that it happens in, a lambda, or nothing.
class Beat {
 public:
  Beat() = default;
  template <std::derived_from<Clip> Owner>
  Beat(void (Owner::*member)()) : run_([member](Clip& owner) { (dynamic_cast<Owner&>(owner).*member)(); }) {}
  template <std::invocable Function>
  Beat(Function function) : run_([function](Clip&) { function(); }) {}

  void operator()(Clip& owner) const {
    if (run_) run_(owner);
  }

 private:
  std::function<void(Clip&)> run_;
};

// The line that a character is speaking, shared between the level that starts it and the animation that times it.
struct Speech {
  std::string talk;  // the label of its words; "" while nothing is said
  int talkCnt = 0;   // passes to speak; with 0 a talking animation goes on for ever
  int loopCnt = 0;   // passes spoken
  std::weak_ptr<Clip> box;
  Beat then;

  // Clears the line before it runs `then`, which may start the next.
  void talkDone(Clip& owner);
};

// Gives an animation its timing. Any number of cues, then one kind, which stretches the art to the length it needs:
//
//   ClipScript(*this, child("pimsy"), "eatAnim").at(4, effect("lolli")).once(28, &Level::eaten);
class ClipScript {
 public:
  struct Passes {
    int countFrame;  // the last frame of a pass
    int passes;
  };

  struct TalkFrames {
    int countFrame;  // the last frame of a pass
    int lastFrame;
    int loopFrame = 3;  // where a later pass begins, unless the art has a label "fr_cnt"
  };

  // For the animation of one state of `clip`, each time that state is shown.
  ClipScript(Clip& owner, Clip& clip, Frame state) : owner_(owner), clip_(clip), state_(state) {}
  // For the clip's own timeline.
  ClipScript(Clip& owner, Clip& clip) : owner_(owner), clip_(clip) {}

  // Cues

  // In every pass.
  [[nodiscard]] ClipScript& at(int frame, Beat beat);
  // Waits on the frame until something plays it on.
  [[nodiscard]] ClipScript& holdAt(int frame, Beat beat = {});
  // At the end of one pass of a counted loop.
  [[nodiscard]] ClipScript& afterPass(int pass, Beat beat);

  // Kinds

  // Stops on its last frame.
  void once(int lastFrame, Beat then = {});
  // Plays once, then sends its clip on to the next state.
  void handOver(int lastFrame, std::string nextState);
  // Repeats for as long as it shows.
  void loop(int lastFrame);
  void countedLoop(Passes loop, Beat then);
  // Repeats its middle as often as the line asks, closes the speech box, and ends the line on its last frame.
  void talk(TalkFrames frames, Speech& speech);

 private:
  struct Cue {
    int when;
    Beat beat;
    bool holds = false;
  };

  void install(int length, Clip::Script addEnding);

  Clip& owner_;
  Clip& clip_;
  std::optional<Frame> state_;
  std::vector<Cue> cues_;
  std::vector<Cue> passCues_;
};

}  // namespace duskmoor
