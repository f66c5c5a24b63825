// The witch lands, welcomes the children and lights her fire.
#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {

// The tap merely starts goAnim; its frame 3 calls witchReached, which goes on with the welcome.
void Step10_Duskmoor::fireWishes() {
  tap({.asker = M, .order = "pickMe", .pick = "hitWitch1", .point = 2, .patient = true},
      poses("witch.innerMc", "goAnim"));
  give({.asker = M, .order = "wantWood", .pick = "wood", .dropOn = "hitWood", .hand = 3}, &Self::woodLaid);
}

// The witch changes clips here, from witch.innerMc to witch1, and the old one is blanked so that
// she does not appear twice. Later poses of hers must name witch1.
void Step10_Duskmoor::witchReached() {
  blank({"witch.innerMc"});
  enter(M, "witch1");
  talk(M, "talkAnim", {"fr_welcome"}, &Self::childrenThankWitch);
}

void Step10_Duskmoor::childrenThankWitch() {
  pose("witch1", "normal");
  poseFriends("talkAnim1");
  talk(P, "talkAnim5", {"fr_thanks1"}, &Self::witchWantsWood);
}

void Step10_Duskmoor::witchWantsWood() {
  poseChildren("normal");
  order(M, "wantWood");
}

// Frame 16 of fireAnim calls flameDone. The sound of the fire starts earlier, at frame 13, just
// before the flame is shown.
void Step10_Duskmoor::woodLaid() {
  show({"wood1"});
  pose("witch1", "fireAnim");
}

void Step10_Duskmoor::flameDone() {
  show({"flame"});
  pose("flame", 2);
  pose("witch1", "normal");
  pose("pimsy1", "clap1");
  poseFriends("clap");
  laugh({"clap"}, &Self::pimsyAsksWhat);
}

void Step10_Duskmoor::pimsyAsksWhat() {
  // Pimsy is not in this list because the talk below gives her a pose of her own.
  pose({"liam1", "jas1", "witch1"}, "fr_view1");
  talk(P, "talkAnim", {"fr_what"}, &Self::witchTellsOfPotion);
}

void Step10_Duskmoor::witchTellsOfPotion() {
  pose("pimsy1", "fr_view1");
  talk(M, "talkAnim", {"fr_potion"}, &Self::pimsyAgrees);
}

void Step10_Duskmoor::pimsyAgrees() {
  pose({"liam1", "jas1", "witch1"}, "normal");
  talk(P, "talkAnim", {"fr_ok3"}, [this] {
    pose("pimsy1", "normal");
    // Earlier bubbles of hers were never turned in this scene, so the side is set before the order
    // goes out.
    moveBubble(P, Side::left);
    order(P, "pickUs");
  });
}

}  // namespace duskmoor
