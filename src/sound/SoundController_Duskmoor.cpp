/*
 * Turns each table into a row of CustomSounds and passes calls on to them by id. A volume is used
 * twice: as a fraction for whatever starts later, and as a percentage for the channels held now.
 */
#include "sound/SoundController_Duskmoor.h"

#include <algorithm>

#include "sound/SoundTable.h"

namespace duskmoor {
namespace {

// The objects keep the order of the table, so an id finds its sound only while table and ids are
// in the same order.
std::vector<CustomSound> createObjects(const auto& table, Audio& audio, const Movie& movie) {
  std::vector<CustomSound> objects;
  objects.reserve(table.size());
  for (const auto& entry : table) {
    CustomSound& object = objects.emplace_back(audio, movie.sound(entry.librarySound));
    object.setCustomVolume(entry.factor);
    object.setLoop(entry.loops);
  }
  return objects;
}

}  // namespace

SoundController_Duskmoor::SoundController_Duskmoor(Audio& audio, const Movie& movie)
    : sounds(createObjects(soundTable, audio, movie)), musics(createObjects(musicTable, audio, movie)) {}

void SoundController_Duskmoor::playSound(SoundId id) {
  currentSoundIndex = id;
  sounds[id].playSound(_soundTransform);
}

void SoundController_Duskmoor::stopCurrentSound() {
  if (currentSoundIndex) stopSound(*currentSoundIndex);
}

void SoundController_Duskmoor::stopAllSoundEffects() {
  for (CustomSound& sound : sounds) sound.stopSound();
}

// Only the floor is held here: 150 gives a volume of 1.5, where music would stop at 1.
void SoundController_Duskmoor::setSoundVolume(int percent) {
  percent = std::max(percent, 0);
  _soundTransform.volume = percent / 100.0;
  for (CustomSound& sound : sounds) sound.setVolume(percent);
}

void SoundController_Duskmoor::playMusic(MusicId id) {
  // The same id goes straight on to CustomSound, which lets a running loop be and starts others
  // over.
  if (currentMusicIndex != id) stopMusic();
  currentMusicIndex = id;
  musics[id].playSound(_musicTransform);
}

void SoundController_Duskmoor::stopMusic() {
  if (currentMusicIndex) musics[*currentMusicIndex].stopSound();
}

void SoundController_Duskmoor::stopAllMusics() {
  for (CustomSound& music : musics) music.stopSound();
}

void SoundController_Duskmoor::setMusicVolume(int percent) {
  percent = std::clamp(percent, 0, 100);
  _musicTransform.volume = percent / 100.0;
  if (currentMusicIndex) musics[*currentMusicIndex].setVolume(percent);
}

}  // namespace duskmoor
