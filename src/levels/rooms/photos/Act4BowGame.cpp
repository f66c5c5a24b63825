// The cloth rises on a skeleton. Each child tries, blindfolded, to put its bow on, and only Pimsy can.
#include "levels/rooms/photos/Step12_Duskmoor.h"

namespace duskmoor {

using namespace photos;

void Step12_Duskmoor::bowGameWishes() {
  tap({.asker = P, .order = "openCurtain", .pick = "curtain", .point = 27}, &Self::raiseCurtain);
  carryAll({.asker = P, .order = "pickUs", .pick = "hitTable", .dropOn = "hitBowGame", .hand = 21}, &Self::linedUp);
  for (const Child* who : everyone) turnWishes(*who);
}

// The lambdas run long after this call returns. They refer to `who` itself, so it must be one of
// the lasting Child objects and not a local copy.
void Step12_Duskmoor::turnWishes(const Child& who) {
  const std::string_view atBowSpot = who.at(Place::bowSpot);
  carry({.asker = who.slot, .order = "pickMe1", .pick = who.at(Place::line), .dropOn = "hitBow", .hand = 22},
        [this, &who] { steppedUp(who); });
  give({.asker = who.slot, .order = "wantBand", .pick = "band"}, poses(atBowSpot, "bowAnim"));
  carry({.asker = who.slot, .order = "pickMe3", .pick = atBowSpot, .dropOn = who.inLine.area, .hand = who.inLine.hand},
        [this, &who] { backInLine(who); });
}

void Step12_Duskmoor::raiseCurtain() {
  pose("pimsy4", "normal");
  show({"skeleton"});
  // This jumps past the hold on frame 4 where the cloth came to rest. Frame 7 then calls
  // curtainUpDone.
  child("curtain").gotoAndPlay("fr_cnt");
}

void Step12_Duskmoor::curtainUpDone() {
  pose("curtain", 1);
  // On its frame 4 this clip calls bowTableArrived, which shows the band.
  child("skeleton.mc").gotoAndPlay(2);
  talk(P, "talkAnim", {"fr_play", 2}, [this] {
    pose("pimsy4", "normal");
    order(P, "pickUs");
  });
}

void Step12_Duskmoor::bowTableArrived() {
  show({"band"});
  pose("skeleton", 2);
}

void Step12_Duskmoor::linedUp() {
  allArrive(Place::line);
  // Pimsy is left out on purpose, as she is the fallback in decideRandmTurn.
  rArr2_ = {&liam, &jasmine, &akito};
  decideRandmTurn();
}

// Called once from linedUp and once after each of the three failed tries. The fourth call finds
// rArr2_ empty, so Pimsy goes last.
void Step12_Duskmoor::decideRandmTurn() {
  order(stage().random().drawOr(rArr2_, &pimsy)->slot, "pickMe1");
}

// Children are told apart by address, so `who` must be an element of `everyone`.
void Step12_Duskmoor::poseOthers(const Child& who, Frame frame) {
  for (const Child* other : everyone) {
    if (other != &who) pose(other->at(Place::line), frame);
  }
}

void Step12_Duskmoor::steppedUp(const Child& who) {
  arrive(who, who.at(Place::bowSpot));
  poseOthers(who, "fr_view2");
  order(who.slot, "wantBand");
}

void Step12_Duskmoor::othersLaugh(const Child& who) {
  poseOthers(who, "laugh");
  for (const Child* other : everyone) {
    if (other != &who) playEffects(other->laugh);
  }
}

// The bow lands in a different place for each child: frame 3 for Jasmine, 4 for Akito, 5 for Liam.
// The lookSkel pose set here leads to `take` after two passes.
void Step12_Duskmoor::tried(const Child& who) {
  pose("band", "lying");
  show({"band"});
  pose("applyBow", who.bowFrame);
  pose(who.at(Place::bowSpot), "lookSkel");
  playEffects(who.tense);
}

// Ends a try, good or bad.
void Step12_Duskmoor::take(const Child& who) {
  // All four laughs are stopped whoever tried, so the caller need not know which were playing.
  for (const SoundId sound : {SOUND_LAUGH, SOUND_JSLAUGH, SOUND_LLAUGH, SOUND_ALAUGH}) stopSound(sound);
  pose(who.at(Place::bowSpot), "normal");
  poseOthers(who, "fr_view2");
  order(who.slot, "pickMe3");
}

void Step12_Duskmoor::backInLine(const Child& who) {
  arrive(who, who.at(Place::line));
  poseOthers(who, "normal");
  if (&who != &pimsy) {
    // The band and bow go back to frame 1 for the next child. Pimsy's turn skips this, so her bow
    // stays on the skeleton while she speaks.
    pose({"band", "applyBow"}, 1);
    decideRandmTurn();
    return;
  }
  talk(P, "talkAnim1", {"fr_eat", 2}, [this] {
    pose("pimsy5", "normal");
    order(P, "pickUs1");
  });
}

// Takes the place of `tried` for Pimsy: the others clap where they laughed before, and after four
// passes of hurrayAnim pimsyHurrayDone calls `take`.
void Step12_Duskmoor::eyeOpenDone() {
  pose("band", "lying");
  show({"band"});
  pose("pimsy6", "hurrayAnim");
  poseOthers(pimsy, "clap");
  playEffects({"hurray", "clap"});
}

void Step12_Duskmoor::pimsyHurrayDone() {
  stopSound(SOUND_HURRAY);
  stopSound(SOUND_CLAP);
  take(pimsy);
}

}  // namespace duskmoor
