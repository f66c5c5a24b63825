/*
 * Turns a chain of cues into frame scripts on a clip. The cue methods only collect; nothing
 * touches the clip until a kind is called, and each kind ends in install, which stretches the
 * timeline, adds the cues and then the kind's own ending. A Speech carries the pass counts of a
 * spoken line between the animation and its owner.
 */
#include "frame/ClipScripts.h"

#include <utility>

namespace duskmoor {

void Speech::talkDone(Clip& owner) {
  const Speech spoken = std::exchange(*this, {});
  // The box may be gone by now, or still playing since endPass set it going; only one at rest is
  // sent back to frame 1.
  if (const auto open = spoken.box.lock(); open && !open->isPlaying()) open->gotoAndStop(1);
  spoken.then(owner);
}

ClipScript& ClipScript::at(int frame, Beat beat) {
  cues_.push_back({frame, std::move(beat)});
  return *this;
}

ClipScript& ClipScript::holdAt(int frame, Beat beat) {
  cues_.push_back({frame, std::move(beat), true});
  return *this;
}

ClipScript& ClipScript::afterPass(int pass, Beat beat) {
  passCues_.push_back({pass, std::move(beat)});
  return *this;
}

void ClipScript::once(int lastFrame, Beat then) {
  holdAt(lastFrame, std::move(then)).loop(lastFrame);
}

void ClipScript::handOver(int lastFrame, std::string nextState) {
  once(lastFrame, [clip = &clip_, next = std::move(nextState)] { clip->gotoAndStop(next); });
}

void ClipScript::loop(int lastFrame) {
  install(lastFrame, [](Clip&) {});
}

void ClipScript::countedLoop(Passes loop, Beat then) {
  install(loop.countFrame, [loop, then = std::move(then), cues = passCues_, owner = &owner_](Clip& animation) {
    // Each showing counts for itself, so a loop that is cut short leaves nothing behind for the next.
    animation.addFrameScript(loop.countFrame, [=, loopCnt = std::make_shared<int>(0)](Clip& clip) {
      // With 3 passes and a cue after pass 2, the second arrival here runs that cue and plays on;
      // the third stops the clip and runs `then`.
      ++*loopCnt;
      for (const Cue& cue : cues) {
        if (cue.when == *loopCnt) cue.beat(*owner);
      }
      if (*loopCnt < loop.passes) return;
      *loopCnt = 0;
      clip.stop();
      then(*owner);
    });
  });
}

void ClipScript::talk(TalkFrames frames, Speech& speech) {
  const auto endPass = [frames, &speech](Clip& clip) {
    // With talkCnt 3, counts 1 and 2 go back for another pass, and 3 lets the clip run on to
    // lastFrame. With talkCnt 0, the count is already 1 at the first test, so it does not match
    // and the passes go on.
    if (++speech.loopCnt != speech.talkCnt) {
      clip.gotoAndPlay(clip.hasLabel("fr_cnt") ? Frame("fr_cnt") : Frame(frames.loopFrame));
    } else if (const auto box = speech.box.lock()) {
      box->play();
    }
  };
  const auto endLine = [&speech, owner = &owner_] { speech.talkDone(*owner); };
  holdAt(frames.lastFrame, endLine).install(frames.lastFrame, [=](Clip& animation) {
    animation.addFrameScript(frames.countFrame, endPass);
  });
}

void ClipScript::install(int length, Clip::Script addEnding) {
  // With a state, this runs after the ClipScript, often a temporary, is gone. So it copies the
  // cues and holds the owner's address, never `this`; the owner must outlive the animation.
  auto setUp = [length, cues = cues_, addEnding = std::move(addEnding), owner = &owner_](Clip& animation) {
    animation.stretchTo(length);
    for (const Cue& cue : cues) {
      animation.addFrameScript(cue.when, [cue, owner](Clip& clip) {
        // Stopped before the beat runs, so that a beat which sends the clip elsewhere, as
        // handOver's does, has the last word.
        if (cue.holds) clip.stop();
        cue.beat(*owner);
      });
      // A clip that is scripted where it stands has passed the scripts of its first frame already.
      if (cue.holds && cue.when == animation.currentFrame()) animation.stop();
    }
    addEnding(animation);
  };
  if (state_) {
    clip_.prepareAnimation(*state_, std::move(setUp));
  } else {
    setUp(clip_);
  }
}

}  // namespace duskmoor
