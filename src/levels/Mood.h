#pragma once

#include <optional>
#include <string_view>

#include "levels/Effects.h"
#include "runtime/Clip.h"

namespace duskmoor {

struct Voice {
  SoundId watch;
  SoundId tense;
  SoundId sob;
  SoundId laugh;
  std::optional<SoundId> cry;
};

inline constexpr Voice pimsyVoice{SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_LAUGH, SOUND_CRY};
inline constexpr Voice liamVoice{SOUND_LWATCH, SOUND_LTENSED, SOUND_LSOB, SOUND_LLAUGH};
inline constexpr Voice jakeVoice{SOUND_JWATCH, SOUND_JTENSED, SOUND_JSOB, SOUND_JLAUGH};
inline constexpr Voice jasmineVoice{SOUND_JSWATCH, SOUND_JSTENSED, SOUND_JSSOB, SOUND_JSLAUGH};
inline constexpr Voice akitoVoice{SOUND_AWATCH, SOUND_ATENSED, SOUND_ASOB, SOUND_ALAUGH};

// How a character takes to waiting.
struct Temper {
  std::optional<Voice> voice;  // none: a grown-up, who only frowns
  int stepTicks = 60;
  std::string_view alsoTense;  // a story label on which the tense sound may go on
  bool secondLook = false;     // a grown-up who also goes from "normal1" to "tense1"
};

// A character's patience. The mood itself is the label that the pose shows; a null pose is being carried.
//
// A pose that holds something has three frames in a row instead, labelled ExpNormal…, ExpTense… and ExpSobbing….
class Mood {
 public:
  Mood(Effects& effects, Temper temper) : effects_(effects), temper_(temper) {}

  bool isCalm() const { return calm_; }
  void startClock();
  void calm();

  // One tick of the clock, if it runs.
  void react(Clip* pose);
  // One step at once, never for the better, if the clock runs.
  void penalise(Clip* pose);
  // Ends each sound whose mood the pose no longer shows.
  void stopLoopSounds(const Clip& pose) const;
  // Ends the whole voice, for a character who is lifted.
  void hush() const;

  Clip* mirror = nullptr;  // a reflection that takes the same steps
  bool isCry = false;      // the crying goes on whatever the pose shows

 private:
  void worsen(Clip& pose) const;
  void frown(Clip& pose) const;
  void step(Clip& pose, Frame frame, SoundId sound) const;

  Effects& effects_;
  Temper temper_;
  bool calm_ = true;
  int waitingTime_ = 0;
};

}  // namespace duskmoor
