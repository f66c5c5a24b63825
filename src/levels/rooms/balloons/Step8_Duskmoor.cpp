/*
 * Builds the room from three parts: the values handed to Room, the clip scripts and the wishes.
 * The constructor only registers beats; nothing in the story moves until setScreen puts the four
 * characters in their first clips and calls lookAround. From then on, fulfilled wishes, clip
 * frames and ended talks call the story beats, and these open the next orders.
 */
#include "levels/rooms/balloons/Step8_Duskmoor.h"

#include "levels/rooms/Cast.h"

namespace duskmoor {
namespace {

EffectTable effects() {
  return {
      {"blast", SOUND_BLAST},
      {"blow", SOUND_BLOW},
      {"cheer", SOUND_CHEER},
      {"gift", SOUND_SURPRISE},
      {"pop", SOUND_POP},
      {"swish", SOUND_SWISH1},
      // The boys
      {"hurrayJ", SOUND_JAKEHURRAY},
      {"laughJ", SOUND_JLAUGH},
      // The balloon man
      {"congo", SOUND_CONGRATES},
      {"lucky", SOUND_LUCKYCHILD},
      {"niceMan", SOUND_NICEKIDS},
      {"uLaugh", SOUND_ULAUGH},
  };
}

// Only the ribbon is marked as a stand; the other props have just a name and keep the defaults.
std::vector<Prop> props() {
  std::vector<Prop> all{{.name = "ribbon", .stand = true}};
  for (const auto* name :
       {"pump1", "pump2", "pump3", "band", "band1", "baloon", "gift", "toy1", "toy2", "toy3", "camera"}) {
    all.push_back({name});
  }
  return all;
}

RoomValues values() {
  return {
      .symbol = "Step8_Duskmoor",
      .levelTime = 420,
      .cast = {cast::pimsy, cast::jake, cast::liam, {M, "Dman", "manBox", "mBox"}},
      .props = props(),
      .effects = effects(),
      .fillWindow = 20,
      .levelUpSound = false,
  };
}

}  // namespace

// values() runs before any member exists, which works because it is a free function that touches
// no room state. The members with initializers are ready by the time the body runs.
Step8_Duskmoor::Step8_Duskmoor(Duskmoor& document) : Room(document, values()) {
  scriptPimsy();
  scriptBoys();
  scriptTalks();
  scriptMan();
  scriptProps();

  butterflyWishes();
  pumpWishes();
  drawingWishes();
  hangingWishes();
  boardWishes();
  jakesPrizeWishes();
  liamsPrizeWishes();
  pimsysPrizeWishes();
  photoWishes();
}

// Clears the clips of later scenes and hides the prizes and balloons that later beats show.
// lookAround comes last, when all four characters have entered.
void Step8_Duskmoor::setScreen() {
  blank({"pimsy2", "pimsy3", "pimsy4", "pimsy5", "man1", "man2"});
  blank({"jake2", "jake3", "jake4", "jake5", "liam2", "liam3", "liam4", "liam5"});
  hide({"board.board1.candy", "board.board1.car", "board.board1.chit"});
  hide({"baloon1", "baloon2", "baloon3", "band1", "allBaloon"});
  enter(P, "pimsy1");
  enter(L, "liam1");
  enter(J, "jake1");
  enter(M, "man");
  lookAround();
}

}  // namespace duskmoor
