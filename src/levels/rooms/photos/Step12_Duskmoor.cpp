/*
 * Builds one room of the game by passing its cast, props and sounds to Room, then registering
 * animation scripts and the wishes of five acts. Room gets its values before this class's own
 * members exist, so the lists of waiting children stay empty until setScreen fills the first one.
 * The helpers at the end walk the shared cast list to bring in, pose or carry the children
 * together.
 */
#include "levels/rooms/photos/Step12_Duskmoor.h"

#include <utility>

#include "levels/rooms/Cast.h"

namespace duskmoor {

using namespace photos;

namespace {

EffectTable effects() {
  return {
      {"glue", SOUND_GLUE},
      {"allWow", SOUND_ALLWOW},
      // Her friends
      {"tenseA", SOUND_ATENSED},
      {"tenseJS", SOUND_JSTENSED},
  };
}

std::vector<Prop> props() {
  return {
      {"prop1"},
      {"prop2"},
      {"prop3"},
      {"prop4"},
      {"colag"},
      {"glue1"},
      {"pop1"},
      {"pop2"},
      {"pop3"},
      {"pop4"},
      {.name = "colag1", .onlyWhenWanted = true},
      {.name = "band", .onlyWhenWanted = true},
      {.name = "cookies", .stand = true, .emptyFrame = 5},
  };
}

// The teacher only looks on, and so has no slot.
RoomValues values() {
  return {
      .symbol = "Step12_Duskmoor",
      .levelTime = 250,
      .cast = {cast::pimsy, cast::jasmine.alsoTenseOn("lookSkel"), cast::liam.alsoTenseOn("lookSkel"),
               cast::akito.alsoTenseOn("lookSkel")},
      .props = props(),
      .effects = effects(),
      .fillWindow = 10,
  };
}

}  // namespace

Step12_Duskmoor::Step12_Duskmoor(Duskmoor& document) : Room(document, values()) {
  scriptPimsy();
  scriptPimsyTalks();
  scriptJasmine();
  scriptBoys();
  scriptBowTries();
  scriptScenery();

  boardWishes();
  propWishes();
  collageWishes();
  bowGameWishes();
  cookieWishes();
}

void Step12_Duskmoor::setScreen() {
  for (const Child* who : everyone) {
    for (const std::string_view clip : who->poses) blank({clip});
  }
  blank({"jas7"});
  hide({"cookies", "pop1", "pop2", "pop3", "pop4", "skeleton", "band", "bowMc", "colag1", "colag2"});
  allArrive(Place::start);
  // Liam is left out here because the first order, just below, already goes to him.
  rArr1_ = {&pimsy, &akito};
  after(5, [this] { order(L, "clickLiam"); });
}

// The position is read after the clip has been entered, so the bubble follows the child to the new
// spot instead of staying at the old one.
void Step12_Duskmoor::arrive(const Child& who, std::string_view clip, Frame frame) {
  enter(who.slot, clip, frame);
  const Point feet = child(clip).position();
  placeBubble(who.slot, {.x = feet.x, .y = feet.y});
}

void Step12_Duskmoor::allArrive(Place place, Frame frame) {
  for (const Child* who : everyone) arrive(*who, who->at(place), frame);
}

// Unlike allArrive, this changes poses alone and leaves the bubbles where the last arrival put
// them.
void Step12_Duskmoor::poseAll(Place place, Frame frame) {
  for (const Child* who : everyone) pose(who->at(place), frame);
}

// Overwrites who and carryClip, so a caller fills in just the rest of the wish.
void Step12_Duskmoor::carryAll(Wish wish, Beat then) {
  wish.who = {P, J, L, A};
  wish.carryClip = "Djodi1";
  carry(std::move(wish), std::move(then));
}

}  // namespace duskmoor
