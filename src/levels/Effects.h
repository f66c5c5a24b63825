#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <variant>

#include "sound/SoundController_Duskmoor.h"

namespace duskmoor {

struct StopSound {
  SoundId id;
};

// What an effect key does: play a sound, stop one, or change the tune.
using Effect = std::variant<SoundId, StopSound, MusicId>;
using EffectTable = std::map<std::string_view, Effect>;

// A level's sounds by key. Animations outlive the end of a level, so it can fall silent; stops always act.
class Effects {
 public:
  Effects(SoundController_Duskmoor& sounds, EffectTable table, std::function<bool()> silent)
      : sounds_(sounds), table_(std::move(table)), silent_(std::move(silent)) {}

  // A key that is not in the table does nothing.
  void playEffects(std::string_view key);
  // Stops the sound that the key plays.
  void stopEffects(std::string_view key);

  void playSound(SoundId id);
  void stopSound(SoundId id) { sounds_.stopSound(id); }

 private:
  SoundController_Duskmoor& sounds_;
  EffectTable table_;
  std::function<bool()> silent_;
};

}  // namespace duskmoor
