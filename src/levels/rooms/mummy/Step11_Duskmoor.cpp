#include "levels/rooms/mummy/Step11_Duskmoor.h"

namespace duskmoor {
namespace {

EffectTable effects() {
  return {
      {"appear", SOUND_APPEARS},
      {"camera", SOUND_CAMERA},
      {"eat", SOUND_EAT},
      // Voices
      {"afraid1", SOUND_AFRAID},
      {"hello", SOUND_HELLO},
      {"hello1", SOUND_HELLO1},
      {"jakeScare", SOUND_JAKESCARED},
      {"jasScare", SOUND_PIMSYSCARE},
      {"laughA", SOUND_ALAUGH},
      {"laughJS", SOUND_JSLAUGH},
      {"laughT", SOUND_TLAUGH},
      {"liamScare", SOUND_LIAMSCARED},
      {"talk", SOUND_PIMSYTALK},
      {"thanks", SOUND_THANKS},
      // The box
      {"entry", SOUND_ENTER},
      {"mummyGrowling", SOUND_MUMMY1},
      {"mummy", SOUND_MUMMY},
      {"doorClose", SOUND_DOORCLOSE1},
      // The dance
      {"dj", MUSIC_INGAME8},
      {"halloween", SOUND_HALLOWEEN},
      {"title", SOUND_TITLE},
      {"sparkle", SOUND_SPARKLE},
  };
}

RoomValues values() {
  return {
      .symbol = "Step11_Duskmoor",
      .levelTime = 240,
      .cast = {{P, "Djodi2", "pimsyBox", "pBox", {.voice = pimsyVoice}},
               {J, "Djas", "jasBox", "jBox", {.voice = jasmineVoice}},
               {.slot = L, .carryClip = "Dliam", .temper = {.voice = liamVoice}},
               {A, "Dakito", "akitoBox", "aBox", {.voice = akitoVoice}},
               {M, "Dmam", "mamBox", "mBox", {.secondLook = true}}},
      .props = {{"camera"}},
      .effects = effects(),
      .fillWindow = 45,
      .winsGame = true,
  };
}

}  // namespace

Step11_Duskmoor::Step11_Duskmoor(Duskmoor& document) : Room(document, values()) {
  scriptPimsy();
  scriptFriends();
  scriptTeacher();
  scriptTitle();

  photoWishes();
  mummyWishes();
  partyWishes();
}

void Step11_Duskmoor::setScreen() {
  blank({"pimsy1", "pimsy2", "pimsy3", "pimsy6", "jas1", "jas2", "jas3", "liam1", "liam2", "liam3"});
  blank({"akito1", "akito3", "mam1", "mam2", "mam3", "mam4"});
  enter(J, "jas6");
  enter(L, "liam4");
  enter(A, "akito2");
  after(30, [this] { order(A, "pickMe"); });
}

}  // namespace duskmoor
