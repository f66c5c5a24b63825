// Pimsy pumps too hard and needs comfort. The boys do better, and she blows up another.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::pumpWishes() {
  // Four wishes here are told apart by asker as well as order: "wantPump" from Pimsy, Liam or Jake
  // each accepts a different pump.
  give({.asker = P, .order = "wantPump", .pick = "pump1", .dropOn = "pimsy3.hit"}, poses("pimsy3", "blastAnim"));
  // The order is patient, so her mood clock does not start while she waits to be stroked.
  rub({.asker = P, .order = "moveHand", .pick = "hitFace", .moves = 10, .patient = true}, &Self::pimsyComforted);
  give({.asker = L, .order = "wantPump", .pick = "pump3"}, [this] { boyPumps("liam3"); });
  give({.asker = J, .order = "wantPump", .pick = "pump2"}, [this] { boyPumps("jake3"); });
  give({.asker = P, .order = "wantBaloon", .pick = "baloon", .dropOn = "pimsy3.hit"}, &Self::pimsyBlows);
}

void Step8_Duskmoor::manGone() {
  placeBubble(P, {.x = 204, .y = 272});
  order(P, "wantPump");
}

void Step8_Duskmoor::blastDone() {
  pose("pimsy3", "ExpTenseBlast");
  playEffects("tense");
  pose({"liam3", "jake3"}, "laugh");
  laugh({"laughJ", "laughL"}, &Self::pimsySobs);
}

void Step8_Duskmoor::pimsySobs() {
  pose("pimsy3", "ExpSobbingBlast");
  playEffects("sob");
  pose({"liam3", "jake3"}, "normal");
  order(P, "moveHand");
}

void Step8_Duskmoor::pimsyComforted() {
  stopSound(SOUND_SOB);
  pose("pimsy3", "ExpNormalBlast");
  decideRandm();
}

// Runs after Pimsy is comforted and again after each boy gets his pump. Her own balloon is asked
// for only once boysWithoutPump_ is empty.
void Step8_Duskmoor::decideRandm() {
  if (boysWithoutPump_.empty()) {
    order(P, "wantBaloon");
  } else {
    order(stage().random().draw(boysWithoutPump_), "wantPump");
  }
}

// `boy` names a pose clip, not a slot.
void Step8_Duskmoor::boyPumps(std::string_view boy) {
  pose(boy, "blowAnim");
  decideRandm();
}

void Step8_Duskmoor::pimsyBlows() {
  pose("pimsy3", "blowAnim");
  playEffects("blow");
}

void Step8_Duskmoor::playBaloon() {
  // A prop that was handed over does not come back by itself: only the flight home after a missed
  // drop restores it. The pumps are therefore shown again here.
  show({"pump2", "pump3"});
  pose({"pump2", "pump3"}, 2);
  pose("liam3", "playAnim");
  pose("jake3", "baloonPlayAnim");
}

void Step8_Duskmoor::playBaloon1() {
  show({"pump1"});
  pose("pump1", 2);
  stopSound(SOUND_BLOW);
  pose("pimsy3", "ExpNormal1");
  order(P, "wantRibbon");
}

}  // namespace duskmoor
