/*
 * Sets up the mummy room: its fixed values go to Room, then the constructor registers the clip
 * scripts and the wishes of all three acts. Registering starts nothing. The story begins in
 * setScreen, which clears the clips of later scenes, places three children and gives Akito's first
 * order after a delay of 30. From there handlers of wishes and clips call one another.
 */
#include "levels/rooms/mummy/Step11_Duskmoor.h"

#include "levels/rooms/Cast.h"

namespace duskmoor {
namespace {

EffectTable effects() {
  return {
      // Voices
      {"laughT", SOUND_TLAUGH},
      // The box
      {"entry", SOUND_ENTER},
      {"mummyGrowling", SOUND_MUMMY1},
      {"mummy", SOUND_MUMMY},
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
      .cast =
          {cast::pimsy, cast::jasmine, cast::liam, cast::akito, {M, "Dmam", "mamBox", "mBox", {.secondLook = true}}},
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
