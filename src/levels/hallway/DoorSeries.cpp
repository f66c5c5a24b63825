// Every visit: Pimsy asks for a door, the child opens it and carries her in.

#include "levels/hallway/Step13_Duskmoor.h"
#include "runtime/Stage.h"

namespace duskmoor {

void Step13_Duskmoor::scriptDoors() {
  for (const Door& door : doors) {
    ClipScript(*this, child(door.name), Door::opening).once(10, [this, &door] {
      pose(door.name, Door::open);
      bubble_.request();
    });
    ClipScript(*this, child(door.goingIn), 1).once(5, &Step13_Duskmoor::pimsyGone);
  }
}

// Door 5 is never in the draw: its room ends the game.
void Step13_Duskmoor::decideOrder() {
  if (state().doorArr.empty()) {
    order("fr_door5");
    return;
  }
  state().doorArr1.push_back(stage().random().draw(state().doorArr));
  order("fr_" + state().doorArr1.back());
}

void Step13_Duskmoor::openDoor(const Door& door) {
  serve();
  door_ = &door;
  state().currentLevel = door.level;
  pose(door.name, Door::opening);
  playEffects("door1");
  pose("pimsy", "normal");
  child("bubble").child("hint").child("wayIn").gotoAndStop(door.name);
  nextAction_ = "pickMe";  // the door asks for its bubble once it stands open
}

void Step13_Duskmoor::pickPimsy() {
  serve();
  pose("pimsy", "blank");
  hands_.pickUp(child("Dpimsy"));
  hands_.point(door_->hand);
}

void Step13_Duskmoor::dropPimsy() {
  hands_.removeDragObject();
  hands_.stopPointing();
  canPick_ = false;
  pose(door_->goingIn, 1);
  child(door_->goingIn).child("innerPimsy").gotoAndPlay(2);
}

void Step13_Duskmoor::pimsyGone() {
  pose(door_->name, Door::closingBehindPimsy);
  playEffects("doorClose");
  sequencer_.after(20, &Step13_Duskmoor::leave);
}

void Step13_Duskmoor::leave() {
  hands_.retire();
  document().createTutorial();
}

}  // namespace duskmoor
