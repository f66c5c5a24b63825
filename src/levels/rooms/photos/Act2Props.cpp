// The white cloth comes down, each child gets a party prop, and the second photo is taken.
#include "levels/rooms/photos/Step12_Duskmoor.h"

namespace duskmoor {

using namespace photos;

// All the props share the order "wantProp", and the asker's slot tells them apart.
void Step12_Duskmoor::propWishes() {
  // One area serves for both ends of this carry.
  const auto moveAhead = [this] { child("hitBoard").moveTo({500.8, 284}); };
  // The area moves when it is picked, so by the time of the drop it marks the place ahead.
  carryAll({.asker = P,
            .order = "comeAhead",
            .pick = "hitBoard",
            .dropOn = "hitBoard",
            .point = 11,
            .hand = 12,
            .onPick = moveAhead},
           [this] {
             allArrive(Place::curtain);
             order(P, "fallCurtain");
           });
  tap({.asker = P, .order = "fallCurtain", .pick = "hitCurtain", .point = 13}, [this] {
    pose("pimsy3", "normal");
    child("hitCurtain").setX(-500);
    // Playing from frame 2, the cloth stops on frame 4, where curtainDone takes over.
    child("curtain").gotoAndPlay(2);
  });
  for (const Child* who : everyone) {
    give({.asker = who->slot, .order = "wantProp", .pick = who->prop}, [this, who] {
      pose(who->at(Place::curtain), "normalProp");
      decideRandmProps();
    });
  }
  // Both photos use the same flash. What follows depends on photoMc: developing1 leads to
  // PhotoTaken1, developing2 to PhotoTaken2.
  tap({.asker = P, .order = "takePhoto1", .pick = "camera", .point = 10, .patient = true},
      [this] { child("flashMc").gotoAndPlay(2); });
}

void Step12_Duskmoor::curtainDone() {
  hide({"stand"});
  child("stand").setX(-700);
  for (const Child* who : everyone) child(who->at(Place::board)).setX(-500);
  // The first act draws this list down until it is empty, so it must be refilled before the laugh
  // ends and decideRandmProps draws from it.
  rArr1_ = {&liam, &pimsy, &jasmine, &akito};
  pose("pimsy3", "laugh1");
  pose({"jas3", "liam3"}, "clap");
  pose("akito3", "laugh");
  laugh({"clap", "laugh", "laughA"}, [this] {
    poseAll(Place::curtain, "normal");
    decideRandmProps();
  });
}

// Runs five times: once from curtainDone and once after each prop. Four calls draw a child, and
// the fifth finds the list empty and asks for the photo.
void Step12_Duskmoor::decideRandmProps() {
  if (rArr1_.empty()) {
    orderByHand(P, "takePhoto1");
  } else {
    order(stage().random().draw(rArr1_)->slot, "wantProp");
  }
}

void Step12_Duskmoor::PhotoTaken2() {
  for (const Child* who : everyone) {
    show({who->prop});
    // The props stay in view after the photo but can no longer be pressed.
    child(who->prop).setPresses(Presses::none);
  }
  poseAll(Place::curtain, "clap");
  pose("photoMc", "bothPhotos");
  laugh({"clap"}, &Self::jasmineWantsToLook);
}

void Step12_Duskmoor::jasmineWantsToLook() {
  pose({"pimsy3", "liam3", "akito3"}, "fr_view1");
  talk(J, "talkAnim", {"fr_check", 2}, [this] {
    poseAll(Place::curtain, "normal");
    order(P, "wannaGo");
  });
}

}  // namespace duskmoor
