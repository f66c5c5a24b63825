/*
 * Adds the common sound keys to the table a room passes in and returns the result. A key maps
 * either to a sound id, which plays it, or to a StopSound around the id, which ends it, as with
 * "sob" and "stopSob". Room itself plays "click" when a prop is picked up and "drop" when it flies
 * home, so those two keys must stay.
 */
#include "levels/rooms/SharedEffects.h"

namespace duskmoor {

EffectTable withSharedEffects(EffectTable table) {
  // The balloon room also plays "laughJ" and "blow", which are not among these keys and have to
  // come from its own table.
  table.insert({
      {"clap", SOUND_CLAP},
      {"click", SOUND_CLICK},
      {"drop", SOUND_DROP},
      {"appear", SOUND_APPEARS},
      {"ball", SOUND_BALL},
      {"camera", SOUND_CAMERA},
      {"doorClose", SOUND_DOORCLOSE1},
      {"eat", SOUND_EAT},
      {"scissor", SOUND_SCISSOR},
      // Pimsy's moods
      {"watch", SOUND_WATCH},
      {"tense", SOUND_TENSED},
      {"sob", SOUND_SOB},
      {"stopSob", StopSound{SOUND_SOB}},
      {"cry", SOUND_CRY},
      {"stopCry", StopSound{SOUND_CRY}},
      {"laugh", SOUND_LAUGH},
      {"stopLaugh", StopSound{SOUND_LAUGH}},
      // Her voice
      {"afraid1", SOUND_AFRAID},
      {"happy", SOUND_PMIRRORLAUGH},
      {"hello", SOUND_HELLO},
      {"hurray", SOUND_HURRAY},
      {"ok", SOUND_PIMSYOK},
      {"talk", SOUND_PIMSYTALK},
      {"thanks", SOUND_THANKS},
      {"wow", SOUND_PWOWSAY},
      {"yummy", SOUND_YUMMY},
      // Liam's moods
      {"watchL", SOUND_LWATCH},
      {"tenseL", SOUND_LTENSED},
      {"sobL", SOUND_LSOB},
      {"laughL", SOUND_LLAUGH},
      {"stopLaughL", StopSound{SOUND_LLAUGH}},
      // Her friends' voices
      {"hello1", SOUND_HELLO1},
      {"hello2", SOUND_HELLO2},
      {"thanks1", SOUND_THANKS1},
      {"thanks2", SOUND_THANKS2},
      {"jakeScare", SOUND_JAKESCARED},
      {"jasNice", SOUND_JASNICE},
      {"jasScare", SOUND_PIMSYSCARE},
      {"liamNice", SOUND_LIAMNICE},
      {"liamOk", SOUND_LIAMOK},
      {"liamScare", SOUND_LIAMSCARED},
      {"laughA", SOUND_ALAUGH},
      {"laughJS", SOUND_JSLAUGH},
  });
  return table;
}

}  // namespace duskmoor
