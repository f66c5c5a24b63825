/*
 * Sets up the dressing-up room and holds the helpers that its acts share. The constructor gives
 * the room its values, hands the dressed clips to the wardrobe, and then registers the animation
 * scripts and the wishes; setScreen() sets the opening scene and starts the first order a little
 * later. From there the story is a chain: ask() gives an order, serving it calls a method, that
 * method poses a clip, and the end of the clip calls the next method. The mirror helpers keep
 * pimsy1 and pimsy4 on the same label.
 */
#include "levels/rooms/costumes/Step9_Duskmoor.h"

#include <map>

#include "levels/rooms/Cast.h"

namespace duskmoor {
namespace {

// Names used by playEffects() and plays(). An entry with StopSound silences a sound instead:
// pimsyTalkStop ends what pimsyTalk began.
EffectTable effects() {
  return {
      {"appearSound", SOUND_APPEARS},
      {"lipsBtnClkd", SOUND_LIPBTNCLKD},
      {"sDoor", SOUND_SDOOR},
      {"zoomInSound", SOUND_SWISHONE},
      // Pimsy
      {"kiss", SOUND_KISS},
      {"pimsyLaughMirror", SOUND_PMIRRORLAUGH},
      {"PimsyScareSound", SOUND_PIMSYSCARE},
      {"pimsySkeleton", SOUND_PSKELETONSCRRY},
      {"pimsySupriseSound", SOUND_PSUPRISE},
      {"pimsyTalk", SOUND_PIMSYTALK},
      {"pimsyTalkStop", StopSound{SOUND_PIMSYTALK}},
      {"sorryPSound", SOUND_PIMSYSORRY},
      {"tease", SOUND_TEASE1},
      {"wowSaySound", SOUND_PWOWSAY},
      // Liam
      {"liamScared", SOUND_LSCARE},
      {"scaringPimsy", SOUND_LSCARE1},
      {"sorryLiaSound", SOUND_LIAMSORRY},
  };
}

// Frame 2 is the stand with nothing on it, which is why setScreen() poses devilDressMc at 2 to
// begin with an empty one.
Prop onStand(std::string_view name) {
  return {.name = name, .stand = true, .emptyFrame = 2};
}

RoomValues values() {
  return {
      .symbol = "Step9_Duskmoor",
      .levelTime = 300,
      .cast = {cast::pimsy, cast::liam},
      .props = {onStand("angelDressMc"),
                onStand("skeletonDressMc"),
                onStand("devilDressMc"),
                onStand("booDressMc"),
                onStand("headMaskMc"),
                {"mask1"},
                {"hairBandMc"},
                {"bat"}},
      .effects = effects(),
      .fillWindow = 25,
      .pausesInClosingLaugh = true,
      .pausesOverLevelUp = true,
  };
}

// Where the tail of a bubble ends: beside the head of the pose that asks.
Point bubbleTip(std::string_view pose) {
  static const std::map<std::string_view, Point> tips{
      {"pimsy5", {280, 262}}, {"pimsy", {280, 318}},  {"pimsy1", {168, 296}},
      {"pimsy2", {146, 288}}, {"pimsy3", {476, 254}}, {"liam", {376, 312}},
      {"liam1", {336, 316}},  {"liam2", {452, 250}},  {"liam3", {688, 182}},
  };
  // at() throws for a pose that is not in the table, such as liam4, so ask() may be used only
  // while the character is in a listed pose.
  return tips.at(pose);
}

}  // namespace

Step9_Duskmoor::Step9_Duskmoor(Duskmoor& document) : Room(document, values()) {
  // Of Liam's clips only liam3 is here, the one he is in when he gets his ears.
  for (const auto* name :
       {"pimsy", "pimsy1", "pimsy2", "pimsy3", "pimsy4", "pimsy5", "Dpimsy", "Djodi", "liam3", "faceZoom"}) {
    wardrobe_.add(child(name));
  }

  scriptPimsy();
  scriptMirror();
  scriptPimsyTalks();
  scriptLiam();
  scriptProps();

  dressingUpWishes();
  devilWishes();
  booWishes();
  makeUpWishes();
  disguiseWishes();
}

void Step9_Duskmoor::setScreen() {
  // Everyone's other poses are cleared first, which leaves the two standing at the door as pimsy5
  // and liam4.
  blank({"pimsy", "pimsy1", "pimsy2", "pimsy3", "pimsy4", "liam", "liam1", "liam2", "liam3"});
  enter(P, "pimsy5", "doorComeIn");
  enter(L, "liam4", "doorComeIn");
  pose("devilDressMc", 2);
  hide({"eyeSlash1", "hairBandMc", "mask1", "hitEyesZoom"});
  // Both show a while before they may be picked up.
  for (const auto* prop : {"hairBandMc", "mask1"}) child(prop).setPresses(Presses::none);
  after(10, &Self::decideFirstOrder);
}

// Uses the pose the slot holds now, so enter() has to come before it. For Pimsy in pimsy3 the tip
// lands at 476, 254.
void Step9_Duskmoor::ask(SlotId who, std::string_view id) {
  const Point tip = bubbleTip(slot(who).pose->name());
  placeBubble(who, {.x = tip.x, .y = tip.y});
  order(who, id);
}

void Step9_Duskmoor::takeFrom(std::string_view holder) {
  pose(holder, 2);
  child(holder).setPresses(Presses::none);
}

void Step9_Duskmoor::goToMirror(std::string_view label) {
  blank({"pimsy2"});
  enter(P, "pimsy1", label);
  pose("pimsy4", label);
  // Points at the reflection without owning it. leaveMirror() sets it back to null when the
  // reflection is blanked, so the two must be called in pairs.
  slot(P).mood.mirror = &child("pimsy4");
}

void Step9_Duskmoor::poseAtMirror(std::string_view label) {
  pose({"pimsy1", "pimsy4"}, label);
}

void Step9_Duskmoor::leaveMirror() {
  blank({"pimsy1", "pimsy4"});
  slot(P).mood.mirror = nullptr;
}

}  // namespace duskmoor
