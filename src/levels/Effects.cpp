/*
 * Looks up a key in a table whose entries start a sound, stop one or start music, and acts by the
 * kind found. Unknown keys do nothing.
 */
#include "levels/Effects.h"

namespace duskmoor {

void Effects::playEffects(std::string_view key) {
  const auto entry = table_.find(key);
  if (entry == table_.end() || silent_()) return;
  if (const auto* sound = std::get_if<SoundId>(&entry->second)) sounds_.playSound(*sound);
  if (const auto* stop = std::get_if<StopSound>(&entry->second)) sounds_.stopSound(stop->id);
  if (const auto* music = std::get_if<MusicId>(&entry->second)) sounds_.playMusic(*music);
}

void Effects::stopEffects(std::string_view key) {
  const auto entry = table_.find(key);
  if (entry == table_.end()) return;
  // Works even when silent, and only for entries that start a sound; music and stop entries are
  // passed over.
  if (const auto* sound = std::get_if<SoundId>(&entry->second)) sounds_.stopSound(*sound);
}

void Effects::playSound(SoundId id) {
  if (!silent_()) sounds_.playSound(id);
}

}  // namespace duskmoor
