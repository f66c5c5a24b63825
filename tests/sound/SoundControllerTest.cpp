/*
 * Tests the sound controller at two levels. The SoundController tests play into a RecordingAudio,
 * which tells by name and gain what was started and what is playing; the Mix tests play into an
 * OpenAlAudio that hands back the mixed samples, which are then measured. Both take their sounds
 * from the game's own movie file, so it has to be found before a test here can run. Sound moves on
 * as a test calls pass or record.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "drive/RecordingAudio.h"
#include "platform/MovieFolder.h"
#include "platform/OpenAlAudio.h"
#include "sound/SoundController_Duskmoor.h"
#include "sound/SoundTable.h"

namespace duskmoor {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

struct WithGameMovie : testing::Test {
  Movie movie{findMovieFolder() / "Duskmoor.movie"};
};

struct SoundController : WithGameMovie {
  RecordingAudio audio;
  SoundController_Duskmoor controller{audio, movie};
};

TEST_F(SoundController, EveryIdLoadsItsFileAndOnlyLoopsPlayOn) {
  // Sounds start at 0.6 of their table factor. The 300 seconds outlast whatever doesn't loop, so
  // what still plays by then is a loop; stopAll clears it away, as the next entry must be alone in
  // the list.
  const auto check = [&](const auto& entry) {
    const std::string name(entry.librarySound);
    EXPECT_THAT(audio.playing(), ElementsAre(Pair(name, DoubleEq(0.6 * entry.factor))));
    audio.pass(300);
    EXPECT_EQ(audio.playing().contains(name), entry.loops) << name;
    audio.stopAll();
  };
  for (const auto& entry : soundTable) {
    controller.playSound(entry.id);
    check(entry);
  }
  for (const auto& entry : musicTable) {
    controller.playMusic(entry.id);
    check(entry);
  }
}

TEST_F(SoundController, AnEffectTriggeredAgainStartsOverAndIsHeardOnce) {
  controller.playSound(SOUND_CLICK);
  controller.playSound(SOUND_CLICK);
  EXPECT_THAT(audio.takeStarted(), ElementsAre("ClickSound", "ClickSound"));
  // One stop has to leave silence: had the second start let the first channel run on, it would
  // still be listed.
  controller.stopSound(SOUND_CLICK);
  EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(SoundController, ALoopStartsOnceEvenWhenTriggeredTwiceInOneTick) {
  controller.playSound(SOUND_SOB);
  controller.playSound(SOUND_SOB);
  audio.pass(0.05);
  // A loop that is already playing ignores the trigger, in the same tick or a later one, so three
  // calls record one start.
  controller.playSound(SOUND_SOB);
  EXPECT_THAT(audio.takeStarted(), ElementsAre("sobbingSound"));

  controller.stopSound(SOUND_SOB);
  EXPECT_THAT(audio.playing(), IsEmpty());
  controller.playSound(SOUND_SOB);
  EXPECT_THAT(audio.playing(), ElementsAre(Key("sobbingSound")));
}

TEST_F(SoundController, OneTunePlaysAtATimeAndRestartsOnlyAfterAStop) {
  controller.playMusic(MUSIC_WELCOME);
  controller.playMusic(MUSIC_INGAME7);
  controller.playMusic(MUSIC_INGAME7);
  EXPECT_THAT(audio.takeStarted(), ElementsAre("WelcomeSound", "IngameSound7"));
  EXPECT_THAT(audio.playing(), ElementsAre(Key("IngameSound7")));

  controller.stopCurrentMusic();
  EXPECT_THAT(audio.playing(), IsEmpty());
  controller.playMusic(MUSIC_INGAME7);
  EXPECT_THAT(audio.playing(), ElementsAre(Key("IngameSound7")));
}

TEST_F(SoundController, EachStopReachesOnlyItsOwnKind) {
  controller.stopCurrentSound();  // there is none yet
  controller.playMusic(MUSIC_WELCOME);
  controller.playSound(SOUND_CLAP);
  controller.playSound(SOUND_SWISHONE);
  controller.playSound(SOUND_SWISH1);  // the same file on a channel of its own
  // Stops the effect started last, SOUND_SWISH1, by its channel; a stop by file name would have
  // silenced SOUND_SWISHONE too.
  controller.stopCurrentSound();
  EXPECT_THAT(audio.playing(), ElementsAre(Key("ClapSound"), Key("SwishOne"), Key("WelcomeSound")));

  controller.stopAllSoundEffects();
  EXPECT_THAT(audio.playing(), ElementsAre(Key("WelcomeSound")));
  controller.playSound(SOUND_CLAP);
  controller.stopAllMusics();
  EXPECT_THAT(audio.playing(), ElementsAre(Key("ClapSound")));
}

TEST_F(SoundController, VolumesReachWhatPlaysAndWhatStartsLater) {
  const auto gains = [](double music, double effect) {
    return ElementsAre(Pair("IngameSound7", DoubleEq(music)), Pair("SelectionSound", DoubleEq(effect)));
  };
  controller.setMusicVolume(-5);
  controller.setSoundVolume(-5);
  controller.playMusic(MUSIC_INGAME7);
  controller.playSound(SOUND_SELECTION);
  EXPECT_THAT(audio.playing(), gains(0, 0));

  controller.setSoundVolume(80);
  EXPECT_THAT(audio.playing(), gains(0, 3.2));
  controller.setMusicVolume(150);
  EXPECT_THAT(audio.playing(), gains(2.5, 3.2));
  // The sound's factor is 4, so 80 gives 3.2. A volume set on the sound itself goes past the
  // controller's: 200 gives 8, until the next start puts the 80 back.
  controller.sounds[SOUND_SELECTION].setVolume(200);
  EXPECT_THAT(audio.playing(), gains(2.5, 8));
  controller.playSound(SOUND_SELECTION);
  EXPECT_THAT(audio.playing(), gains(2.5, 3.2));
}

TEST_F(SoundController, TriesAgainWhenNoChannelWasFree) {
  struct BusyAudio : RecordingAudio {
    std::shared_ptr<SoundChannel> play(const LibrarySound& sound, int repeats, SoundTransform transform) override {
      return busy ? nullptr : RecordingAudio::play(sound, repeats, transform);
    }
    bool busy = true;
  } busyAudio;
  SoundController_Duskmoor unlucky(busyAudio, movie);
  unlucky.playMusic(MUSIC_WELCOME);
  // There is no channel to turn down yet, so this has to get by without one.
  unlucky.setMusicVolume(50);

  busyAudio.busy = false;
  // The refused tune must not count as playing, or this call would be ignored as a repeat.
  unlucky.playMusic(MUSIC_WELCOME);
  EXPECT_THAT(busyAudio.playing(), ElementsAre(Pair("WelcomeSound", DoubleEq(0.6))));
}

// What the speakers would get.
struct Mix : WithGameMovie {
  using Frames = std::vector<StereoFrame>;

  static double energy(const Frames& frames) {
    double sum = 0;
    for (const StereoFrame& frame : frames) sum += frame.left * frame.left + frame.right * frame.right;
    return sum;
  }

  // Energy grows with the square of the gain, so the root of the ratio gives the gain back: a
  // doubled sound has four times the energy. Silence adds none, so heard may run longer than file,
  // but file must hold some sound or the division is by zero. masterGain is divided out because
  // the mixed output carries it.
  static double gain(const Frames& heard, const Frames& file) {
    return std::sqrt(energy(heard) / energy(file)) / OpenAlAudio::masterGain;
  }

  static float peak(const Frames& frames) {
    float peak = 0;
    for (const StereoFrame& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
  }

  Frames decoded(std::string_view name) const {
    OggDecoder decoder(movie.sound(name));
    // Rounded, since the product may fall just under the whole count and cutting it off would lose
    // a frame.
    Frames frames(std::lround(decoder.seconds() * decoder.rate()));
    decoder.read(frames);
    return frames;
  }

  // Counts at the loopback rate, so for decoded frames it holds if the file has that rate too.
  static double seconds(const Frames& frames) { return static_cast<double>(frames.size()) / OpenAlAudio::loopbackRate; }

  OpenAlAudio audio{OpenAlAudio::Output::loopback};
  SoundController_Duskmoor controller{audio, movie};
};

TEST_F(Mix, AnEffectIsHeardWholeAtAGainAboveOneAndThenEnds) {
  const Frames file = decoded("SelectionSound");
  controller.setSoundVolume(80);
  controller.playSound(SOUND_SELECTION);
  // The extra 0.1 second takes in the tail, so that the next second can be checked for silence.
  EXPECT_NEAR(gain(audio.record(seconds(file) + 0.1), file), 3.2, 0.1);
  EXPECT_LT(peak(audio.record(1)), 1e-4);
}

TEST_F(Mix, ATuneStreamsThroughItsEndWithoutAGapAndFallsSilentWhenMuted) {
  const Frames file = decoded("IngameSound1");
  controller.setMusicVolume(50);
  controller.playMusic(MUSIC_INGAME1);
  const Frames first = audio.record(seconds(file));
  EXPECT_NEAR(gain(first, file), 0.5, 0.02);

  // A gap of even one frame would shift the second pass against the first.
  const Frames second = audio.record(seconds(file));
  Frames difference;
  // The first second is left out, as the first pass starts from silence and the second follows the
  // tune's end.
  for (std::size_t index = OpenAlAudio::loopbackRate; index < first.size(); ++index) {
    difference.push_back({first[index].left - second[index].left, first[index].right - second[index].right});
  }
  EXPECT_LT(peak(difference), 1e-3);

  controller.setMusicVolume(0);
  // This recording is thrown away: it covers the moment in which the change takes hold.
  audio.record(0.1);
  EXPECT_LT(peak(audio.record(1)), 1e-4);
}

TEST_F(Mix, TheLimiterKeepsADinWithinFullScale) {
  controller.setSoundVolume(100);
  for (const auto& entry : soundTable) controller.playSound(entry.id);
  // A peak above 0.5 shows that the din is held down without being muted; the extra 0.001 leaves
  // room for rounding.
  EXPECT_THAT(peak(audio.record(2)), testing::AllOf(testing::Gt(0.5), testing::Le(1.001)));

  audio.stopAll();
  audio.record(0.1);
  EXPECT_LT(peak(audio.record(1)), 1e-4);
}

TEST_F(Mix, AChannelTellsItsPositionAndPlaysOnWhenDropped) {
  auto channel = audio.play(movie.sound("IngameSound1"), 0, {});
  EXPECT_EQ(channel->position(), 0);
  audio.record(1.6);
  EXPECT_NEAR(channel->position(), 1.6, 0.01);

  // Letting go of the channel doesn't stop the sound: from 3.6 seconds on it is still heard.
  channel.reset();
  audio.record(2);
  EXPECT_GT(peak(audio.record(1)), 0.01);
}

}  // namespace
}  // namespace duskmoor
