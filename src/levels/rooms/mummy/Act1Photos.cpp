// The children gather round the mummy box for two photos, and Pimsy cannot get it open.
#include "levels/rooms/mummy/Step11_Duskmoor.h"

namespace duskmoor {

// The orders follow one line: Akito is carried to the box, Jas takes a photo, Pimsy arrives, Liam
// and Akito move up, Pimsy tries the box, and then Jas moves and Akito takes the second photo.
// rings() builds the pick handler that marks the spot where the camera should go.
void Step11_Duskmoor::photoWishes() {
  // The hint hand does not show who wants the camera.
  const auto rings = [this](std::string_view spot) { return [this, spot] { hands().mark(child(spot)); }; };

  carry({.asker = A, .order = "pickMe", .pick = "akito2", .dropOn = "hitAkito", .hand = 18}, &Self::akitoBesideBox);
  give({.asker = J, .order = "wantCamera", .pick = "camera", .onPick = rings("jasHands")}, &Self::jasTakesPhoto);
  carry({.asker = L, .order = "pickMe", .pick = "liam4", .dropOn = "hitLiam2", .hand = 20}, &Self::liamBesideBox);
  // Akito is moved twice, so his second move has an order of its own, pickMe1, and starts from
  // akito3, the pose the first one left him in.
  carry({.asker = A, .order = "pickMe1", .pick = "akito3", .dropOn = "hitAkito1", .hand = 19}, &Self::pimsyGoesToBox);
  tap({.asker = P, .order = "fr_openDoor", .pick = "pimsy2", .point = 3}, poses("pimsy2", "fr_tryAnim"));
  carry({.asker = J, .order = "pickMe", .pick = "jas6", .dropOn = "hitLiam1", .hand = 5}, &Self::jasSuggestsPhoto);
  give({.asker = A, .order = "wantCam", .pick = "camera", .onPick = rings("akitoHands")}, &Self::akitoTakesPhoto);
}

void Step11_Duskmoor::akitoBesideBox() {
  enter(A, "akito3");
  order(J, "wantCamera");
}

void Step11_Duskmoor::jasTakesPhoto() {
  pose({"akito3", "jas6"}, "photoAnim1");
  playEffects("camera");
}

void Step11_Duskmoor::jasPhotoDone() {
  // The camera comes back into the scene, as the second photo needs it again.
  show({"camera"});
  pose({"jas6", "liam4", "akito3"}, "laugh");
  laugh({"laughJS", "laughA", "laughL"}, &Self::pimsyComes);
}

void Step11_Duskmoor::pimsyComes() {
  pose({"jas6", "liam4", "akito3"}, "normal");
  enter(P, "pimsy6", "comeAnim");
  playEffects("appear");
}

void Step11_Duskmoor::pimsyReached() {
  talk(P, "talkAnim", {"fr_hi"}, &Self::akitoGreets);
  // Only Jas and Liam turn to her; Akito keeps his pose until akitoGreets() has him answer.
  pose({"jas6", "liam4"}, "fr_view1");
}

void Step11_Duskmoor::akitoGreets() {
  pose("pimsy6", "fr_view1");
  // The greeting ends in two poses: Akito is at rest again, and Pimsy turns to her next view.
  talk(A, "talkAnim", {"fr_hi"}, [this] {
    pose("akito3", "normal");
    pose("pimsy6", "fr_view2");
  });
}

void Step11_Duskmoor::boxSeen() {
  talk(P, "talkAnim", {"fr_nice", 5}, &Self::liamWantsCloser);
}

void Step11_Duskmoor::liamWantsCloser() {
  pose({"pimsy6", "liam4"}, "normal");
  // This is Akito's bubble, though Liam asks first: it is placed ahead for pickMe1, which
  // liamBesideBox() orders without placing anything. The scale of -1 mirrors it.
  placeBubble(A, {.x = 336.25, .y = 97, .scaleX = -1});
  order(L, "pickMe");
}

void Step11_Duskmoor::liamBesideBox() {
  enter(L, "liam2");
  order(A, "pickMe1");
}

void Step11_Duskmoor::pimsyGoesToBox() {
  enter(A, "akito1");
  // Pimsy changes clips here, so the one she arrived in is cleared before she enters as pimsy2.
  blank({"pimsy6"});
  enter(P, "pimsy2", "boxAnim");
}

void Step11_Duskmoor::pimsyOnPlace() {
  pose("pimsy2", "normal");
  pose("liam2", "talkAnim2");
}

void Step11_Duskmoor::liamTalkDone() {
  pose("liam2", "fr_view1");
  placeBubble(P, {.x = 326, .y = 118.1});
  order(P, "fr_openDoor");
}

// The try does not open the box. Pimsy stays tense while the story turns to Jas, whose move leads
// to the second photo.
void Step11_Duskmoor::tryDone() {
  pose("pimsy2", "tense");
  playEffects("tense");
  pose({"jas6", "liam2"}, "normal");
  order(J, "pickMe");
}

// Starts a talk of three turns: Jas suggests the photo, Akito offers, Pimsy agrees. Each method
// first puts the last speaker back to rest and then lets the next one speak.
void Step11_Duskmoor::jasSuggestsPhoto() {
  enter(J, "jas2");
  pose("pimsy2", "tense1");
  talk(J, "talkAnim", {"fr_photo", 2}, &Self::akitoOffers);
}

void Step11_Duskmoor::akitoOffers() {
  pose("jas2", "normal");
  pose("pimsy2", "normal1");
  talk(A, "talkAnim", {"fr_photo", 2}, &Self::pimsyAgrees);
}

void Step11_Duskmoor::pimsyAgrees() {
  pose("akito1", "normal");
  talk(P, "talkAnim2", {"fr_ok"}, &Self::akitoWantsCamera);
}

void Step11_Duskmoor::akitoWantsCamera() {
  pose("pimsy2", "normal1");
  // The scale goes back to 1, since this bubble was last placed mirrored.
  placeBubble(A, {.x = 595.65, .y = 135.4, .scaleX = 1});
  order(A, "wantCam");
}

void Step11_Duskmoor::akitoTakesPhoto() {
  pose({"akito1", "pimsy2", "jas2", "liam2"}, "photoAnim");
  playEffects("camera");
}

void Step11_Duskmoor::guyzNormal() {
  // Starts the inner clips of the three in the picture; Akito, who takes it, is left out. The
  // paths lead into the poses, so these must be showing the label that holds them.
  for (const auto* held : {"liam2.innerLiam", "pimsy2.innerPimsy", "jas2.innerJas"}) child(held).play();
}

void Step11_Duskmoor::photoDone() {
  show({"camera"});
  pose({"akito1", "liam2"}, "laugh");
  pose({"jas2", "pimsy2"}, "laugh1");
  // All four laugh together, and boxStirs() takes the story on from there.
  laugh({"laugh", "laughL", "laughJS", "laughA"}, &Self::boxStirs);
}

}  // namespace duskmoor
