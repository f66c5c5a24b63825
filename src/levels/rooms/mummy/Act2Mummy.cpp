// The box opens by itself, and the mummy turns out to be the teacher.
#include "levels/rooms/mummy/Step11_Duskmoor.h"

namespace duskmoor {

// Both wishes are only registered here. They take effect when a later step gives the order of the
// same name: teacherWantsPlace orders "pickMe", and teacherOnPlace orders "pickUs".
void Step11_Duskmoor::mummyWishes() {
  carry({.asker = M, .order = "pickMe", .pick = "mam4", .dropOn = "hitMam", .hand = 23}, &Self::teacherOnPlace);
  // One grab on hitPimsy1 stands for all four children listed in `who`. As soon as it is picked,
  // that area goes to x -500, out of the way of the floor scene.
  carry({.asker = P,
         .order = "pickUs",
         .pick = "hitPimsy1",
         .who = {P, J, L, A},
         .carryClip = "Djodi2",
         .dropOn = "hitFloor",
         .point = 10,
         .hand = 11,
         .onPick = [this] { child("hitPimsy1").setX(goneForGood); }},
        &Self::childrenOnFloor);
}

// The delays all count from this call, not from one another: the box opens at 60, the mummy comes
// out at 130 and the box starts to close at 140. The children's fright isn't in the list, because
// frame 6 of pimsy2's goAnim calls allCame.
void Step11_Duskmoor::boxStirs() {
  pose({"pimsy2", "jas2"}, "normal1");
  pose({"liam2", "akito1"}, "normal");
  pose("box", "stirring");
  playEffects("entry");

  after(20, poses({"pimsy2", "liam2", "jas2"}, "goAnim"));
  after(50, poses("box", "ajar"));
  after(60, &Self::boxOpens);
  after(100, plays("mummy"));
  after(130, &Self::mummyComesOut);
  after(140, &Self::boxCloses);
  after(160, &Self::boxShuts);
  after(165, &Self::teacherSpeaks);
}

void Step11_Duskmoor::allCame() {
  blank({"liam2"});
  pose({"pimsy1", "liam1", "jas1", "akito1"}, "scareAnim");
  playEffects({"liamScare", "jakeScare", "jasScare"});
}

void Step11_Duskmoor::boxOpens() {
  stopSound(SOUND_ENTER);
  playEffects("mummyGrowling");
  pose("box", "opening");
}

void Step11_Duskmoor::mummyComesOut() {
  hide({"box.lurker"});
  enter(M, "mam2", "comeAnim");
  playEffects("appear");
}

void Step11_Duskmoor::boxCloses() {
  stopSound(SOUND_MUMMY);
  pose("box", "closing");
}

void Step11_Duskmoor::boxShuts() {
  pose("box", "closed");
  playEffects("doorClose");
}

void Step11_Duskmoor::teacherSpeaks() {
  blank({"mam2"});
  enter(M, "mam4");
  talk(M, "talkAnim", {"fr_dont", 2}, &Self::allRelieved);
}

// Besides stopping the sound, the new pose takes pimsy1 out of her looping scareAnim, which plays
// afraid1 on its frame 3.
void Step11_Duskmoor::allRelieved() {
  stopSound(SOUND_AFRAID);
  pose({"mam4", "pimsy1", "jas1", "liam1", "akito1"}, "laugh");
  laugh({"laugh", "laughT", "laughA", "laughL", "laughJS"}, &Self::teacherWantsPlace);
}

void Step11_Duskmoor::teacherWantsPlace() {
  pose({"mam4", "pimsy1", "jas1", "liam1", "akito1"}, "normal");
  order(M, "pickMe");
}

// akito1 isn't entered again, as he has been on stage since the fright.
void Step11_Duskmoor::teacherOnPlace() {
  enter(M, "mam3");
  enter(P, "pimsy1");
  enter(L, "liam1");
  enter(J, "jas1");
  placeBubble(M, {.x = 374.7, .y = 101});
  placeBubble(P, {.x = 618.8, .y = 134});
  order(P, "pickUs");
}

}  // namespace duskmoor
