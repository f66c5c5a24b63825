#pragma once

#include <optional>
#include <vector>

#include "runtime/Movie.h"
#include "sound/CustomSound.h"
#include "sound/SoundIds.h"

namespace duskmoor {

// Plays one tune at a time and any number of effects. Muting is only a volume of 0, so whatever is started in
// silence is heard as soon as the volume comes back.
class SoundController_Duskmoor {
 public:
  SoundController_Duskmoor(Audio& audio, const Movie& movie);

  void playSound(SoundId id);
  void stopSound(SoundId id) { sounds[id].stopSound(); }
  void stopCurrentSound();
  void stopAllSoundEffects();
  void setSoundVolume(int percent);

  // A tune that plays already runs on.
  void playMusic(MusicId id);
  // Stops the current tune, whichever it is.
  void stopMusic();
  void stopCurrentMusic() { stopMusic(); }
  void stopAllMusics();
  void setMusicVolume(int percent);

  // Indexed by id.
  std::vector<CustomSound> sounds;
  std::vector<CustomSound> musics;

 private:
  std::optional<SoundId> currentSoundIndex;
  std::optional<MusicId> currentMusicIndex;
  SoundTransform _soundTransform{.volume = 0.6};
  SoundTransform _musicTransform{.volume = 0.6};
};

}  // namespace duskmoor
