// Pimsy joins her friends. A ghost makes off with her, until the witch is called out of her store room.
#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {
namespace {

// Both limits are compared with the same scareCnt_, which runs on while Pimsy is away. The third
// loop ends in the grab; once she is dropped, loops four and five follow, and the fifth starts the
// magic.
constexpr int scaresBeforeGrab = 3;
constexpr int scaresBeforeMagic = 5;

}  // namespace

void Step10_Duskmoor::ghostWishes() {
  tap({.asker = P, .order = "openDoor", .pick = "doorMc", .point = 16, .patient = true, .barFrame = 10},
      &Self::pimsyComesIn);
  tap({.asker = P, .order = "callWitch", .pick = "door1", .point = 14, .patient = true}, &Self::witchCalled);
}

// The story goes on from the clip script: frame 7 of comeAnim calls pimsyCameInside.
void Step10_Duskmoor::pimsyComesIn() {
  pose("doorMc", 2);
  enter(P, "pimsy1", "comeAnim");
  playEffects({"door", "appear"});
}

void Step10_Duskmoor::pimsyCameInside() {
  talk(P, "talkAnim4", {"fr_hi"}, &Self::friendsGreet);
  poseFriends("fr_view1");
  pose("doorMc", 1);
  playEffects("doorClose");
}

void Step10_Duskmoor::friendsGreet() {
  pose("pimsy1", "fr_view3");
  pose("liam1", "talkNew");
  talk(J, "talkAnim3", {"fr_hi"}, &Self::ghostDoorOpens);
}

// These delays all count from the same moment: bats at 2, a wail at 10, the children tense at 15,
// calm again at 35, a second wail at 50 and the ghost himself at 55.
void Step10_Duskmoor::ghostDoorOpens() {
  poseChildren("normal");
  pose("door2", 2);
  playEffects("door");

  after(2, &Self::batsFly);
  after(10, &Self::ghostWails);
  after(15, [this] {
    poseChildren("tense");
    playEffects({"tense", "tenseL", "tenseJ"});
  });
  after(35, &Self::batsGone);
  after(50, &Self::ghostWails);
  after(55, poses("ghost", "comeAnim"));
}

// Because the effects switch is bypassed, soundOff has to be checked here by hand.
void Step10_Duskmoor::ghostWails() {
  // This goes past the effects switch, straight to a wail that may still be sounding.
  if (!state().soundOff) soundController().sounds[SOUND_GENTRY].setVolume(200);
  playEffects("gEntry");
}

void Step10_Duskmoor::batsFly() {
  pose("bats", 2);
  playEffects("bat");
}

void Step10_Duskmoor::batsGone() {
  pose("bats", 1);
  stopSound(SOUND_BAT);
  poseChildren("normal");
}

// Pimsy's own cry is missing from this list because her scareAnim starts it at frame 2.
void Step10_Duskmoor::allScare() {
  poseChildren("scareAnim");
  playEffects({"liamScare", "jasScare"});
}

// Called at frame 5 of each pass of the ghost's scareLoop. The tests use equality, so further
// passes after the fifth start nothing again.
void Step10_Duskmoor::scareLooped() {
  ++scareCnt_;
  if (scareCnt_ == scaresBeforeGrab) pickPimsy();
  if (scareCnt_ == scaresBeforeMagic) showFun();
}

// The ghost's animations draw Pimsy while he has her.
void Step10_Duskmoor::pickPimsy() {
  // She has to be blanked as the ghost takes over drawing her, or she would be seen twice.
  pose("pimsy1", "blank");
  pose("ghost", "pickAnim");
  stopSound(SOUND_GHOST1);
  playEffects("gScream");
  after(30, [this] { orderByHand(P, "callWitch"); });
}

// The crying goes on until frame 2 of the ghost's dropAnim stops it.
void Step10_Duskmoor::pimsyHeld() {
  stopSound(SOUND_AFRAID);
  slot(P).mood.isCry = true;
  playEffects("cry");
  pose("ghost", "pimsyLoop");
}

// From here the clips pass control along: smoke to smokeCleared, which sets door1 going, and door1
// to witchShow.
void Step10_Duskmoor::witchCalled() {
  playEffects("wLaugh");
  after(10, [this] {
    pose("smoke", 2);
    playEffects("recipe");
  });
}

void Step10_Duskmoor::smokeCleared() {
  // The script holds door1 at frame 1, so playback has to start at 2.
  child("door1").gotoAndPlay(2);
  pose("smoke", 1);
}

void Step10_Duskmoor::witchShow() {
  enter(M, "witch.innerMc", "comeAnim");
  after(15, [this] {
    pose("ghost", "dropAnim");
    // Back on its held frame, the door stays put and does not call witchShow again.
    pose("door1", 1);
  });
}

void Step10_Duskmoor::witchArrived() {
  playEffects("wLaugh");
  stopSound(SOUND_WENTRY);
  pose("witch.innerMc", "normal");
}

// P's slot still points at pimsy1, so posing the children also brings her back from blank. The
// ghost goes straight into scareLoop, which skips the shared scare at frame 5 of scareAnim and
// resumes the count at 3.
void Step10_Duskmoor::pimsyDroped() {
  poseChildren("scareAnim1");
  pose("ghost", "scareLoop");
  playEffects("ghost");
}

void Step10_Duskmoor::showFun() {
  pose("ghost.antics", "caught");
  pose("witch.innerMc", "magicAnim");
}

void Step10_Duskmoor::magicDone() {
  pose("witch.innerMc", "normal");
  pose("ghost", "goAnim");
  stopSound(SOUND_GHOST1);
  playEffects("gScream");
}

void Step10_Duskmoor::ghostGone() {
  pose("door2", 1);
  pose("ghost", "blank");
  poseChildren("clap");
  stopSound(SOUND_AFRAID);
  playEffects({"doorClose", "wLaugh"});
  laugh({"clap"}, &Self::pimsyThanksWitch);
}

void Step10_Duskmoor::pimsyThanksWitch() {
  poseFriends("normal");
  talk(P, "talkAnim3", {"fr_thanks"}, [this] {
    pose("pimsy1", "normal");
    // This order is answered by the tap in fireWishes. The children's candy turns use the same
    // order name, so it is the asker that tells them apart.
    orderByHand(M, "pickMe");
  });
}

}  // namespace duskmoor
