/*
 * Puts together the room in which the witch, the ghost and the children meet: its values go to
 * Room, and the constructor then registers clip scripts and the wishes of six acts. From the first
 * order in setScreen on, a fulfilled wish starts an animation or a talk, whose callback leads to
 * the next step or order. The helpers at the end work on whichever clip is in a child's slot, so
 * they serve several acts as the children change clips. Liam and Jasmine's waiting list is shared
 * by the candy game and the feast, each of which refills it before drawing.
 */
#include "levels/rooms/potion/Step10_Duskmoor.h"

#include <utility>

#include "levels/rooms/Cast.h"

namespace duskmoor {
namespace {

constexpr int witchMoodTicks = 70;
// The same frame that putBack poses when the water has been poured.
constexpr int emptyJugFrame = 2;

// From a child's feet to the tip of a bubble that leans left.
constexpr Point bubbleTip{-6, -136};

// Maps the names used by playEffects and plays to sound ids. Stops take the id itself, so a
// changed entry here needs its matching stop changed too.
EffectTable effects() {
  return {
      {"bat", SOUND_BAT},
      {"door", SOUND_DOOR2},
      {"slurp", SOUND_SLURP},
      {"throw", SOUND_THROW},
      // The cauldron
      {"boil", SOUND_BOIL},
      {"color", SOUND_COLOR},
      {"fire", SOUND_FIRE},
      {"mix", SOUND_MIX},
      {"pour", SOUND_POUR},
      {"smell", SOUND_SMELL},
      {"water", SOUND_JDROP},
      // Pimsy
      {"pimsyOk", SOUND_PIMSYOK},
      // Jasmine and Liam
      {"jasNo", SOUND_JASNO},
      {"jasOk", SOUND_JASOK},
      {"jHurray", SOUND_JHURRAY},
      {"laughJ", SOUND_JSLAUGH},
      {"tenseJ", SOUND_JSTENSED},
      // The ghost
      {"gEntry", SOUND_GENTRY},
      {"ghost", SOUND_GHOST1},
      {"gScream", SOUND_GSCREAM},
      // The witch
      {"magic", SOUND_MAGIC},
      {"recipe", SOUND_SWISHONE},
      {"swish1", SOUND_SWISH2},
      {"wAwesome", SOUND_WAWESOME},
      {"witch", SOUND_WENTRY},
      {"wLaugh", SOUND_WLAUGH},
  };
}

RoomValues values() {
  return {
      .symbol = "Step10_Duskmoor",
      .levelTime = 120,
      .cast = {cast::pimsy,
               cast::jasmine,
               cast::liam,
               {.slot = M, .speechBox = "witchBox", .lines = "wBox", .temper = {.stepTicks = witchMoodTicks}}},
      .props = {{"wood"}, {"pot"}, {.name = "water", .emptyFrame = emptyJugFrame}, {.name = "candy", .stand = true}},
      .effects = effects(),
      .barJump = 3,
  };
}

}  // namespace

// The scripts carry the steps between the wishes, so a new act needs both its wishes and the clip
// cues that lead on from them.
Step10_Duskmoor::Step10_Duskmoor(Duskmoor& document) : Room(document, values()) {
  scriptPimsy();
  scriptFriends();
  scriptTalks();
  scriptGhost();
  scriptWitch();
  scriptCauldron();

  ghostWishes();
  fireWishes();
  cauldronWishes();
  brewingWishes();
  candyGameWishes();
  feastWishes();
}

void Step10_Duskmoor::setScreen() {
  // Pimsy's four clips all start blank, as she comes in later through the door; the friends' first
  // clips, liam1 and jas1, are entered below instead.
  blank({"witch.innerMc", "witch1", "ghost", "pimsy1", "pimsy2", "pimsy3", "pimsy4"});
  blank({"jas2", "jas3", "jas4", "liam2", "liam3", "liam4"});
  hide({"candy", "witchPitch", "pot1", "wood1", "flame", "candy1"});
  enter(L, "liam1");
  enter(J, "jas1");
  after(5, [this] { orderByHand(P, "openDoor"); });
}

// Acts on the clips now in the slots, so the label has to exist in the current clip of each child.
void Step10_Duskmoor::poseChildren(std::string_view label) {
  pose(P, label);
  poseFriends(label);
}

void Step10_Duskmoor::poseFriends(std::string_view label) {
  for (const SlotId who : {L, J}) pose(who, label);
}

// Needs a clip in the child's slot. With feet at (100, 300), left gives a tip at (94, 164) and
// right one at (106, 164), since the scale of 1 or -1 mirrors the offset as well as the bubble.
void Step10_Duskmoor::moveBubble(SlotId who, Side side) {
  const Point feet = slot(who).pose->position();
  const auto scaleX = static_cast<double>(side);
  placeBubble(who, {.x = feet.x + bubbleTip.x * scaleX, .y = feet.y + bubbleTip.y, .scaleX = scaleX});
}

// Pimsy must be in pimsy2, the clip whose talkAnim1 is scripted with the three voices and the end
// of the talk. The callback is passed on to her talk, so it runs once, not once for each child.
void Step10_Duskmoor::allAgree(std::string_view line, Beat then) {
  pose("witch1", "normal");
  poseFriends("talkAnim1");
  talk(P, "talkAnim1", {line}, std::move(then));
}

// Liam and Jasmine come first, in either order, and Pimsy last.
SlotId Step10_Duskmoor::drawChild() {
  // With both friends waiting, two draws give them in random order and the third gives Pimsy. The
  // list must be refilled before a new round, or Pimsy would come first.
  return stage().random().drawOr(friendsWaiting_, P);
}

}  // namespace duskmoor
