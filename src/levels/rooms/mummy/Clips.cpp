// When each animation sounds, and what follows it.
#include "levels/rooms/mummy/Step11_Duskmoor.h"

namespace duskmoor {

// Frame numbers belong to the named animation, so a change in its length means changing them here
// too. The handlers given to `once` and `countedLoop` carry the story on, and without them it
// would stop at that clip.
void Step11_Duskmoor::scriptPimsy() {
  on("pimsy6", "comeAnim").once(6, &Self::pimsyReached);
  // One talking animation serves two phrases: fr_nice sounds on frame 7 and fr_hi on frame 11, and
  // the stop on frame 22 covers both.
  on("pimsy6", "talkAnim")
      .at(7, playsFor(P, "fr_nice", "talk"))
      .at(11, playsFor(P, "fr_hi", "hello"))
      .at(22, stops(SOUND_PIMSYTALK))
      .talk({.countFrame = 21, .lastFrame = 26}, speech(P));
  on("pimsy6", "fr_view2").countedLoop({.countFrame = 11, .passes = 2}, &Self::boxSeen);

  on("pimsy2", "boxAnim").once(5, &Self::pimsyOnPlace);
  // The box rattles under her pulls, so that the child sees it stay shut.
  on("pimsy2", "fr_tryAnim").at(4, poses("box.lid", "tugged")).once(25, &Self::tryDone);
  on("pimsy2", "talkAnim2").at(13, plays("thanks")).talk({.countFrame = 24, .lastFrame = 28}, speech(P));
  // Her run times all three.
  on("pimsy2", "goAnim").once(6, &Self::allCame);

  // This loop has no handler and runs until allRelieved gives pimsy1 another pose.
  on("pimsy1", "scareAnim").at(3, plays("afraid1")).loop(40);
  on("pimsy3", "eatAnim")
      .at(5, plays("eat"))
      .at(20, stops(SOUND_EAT))
      .countedLoop({.countFrame = 21, .passes = 2}, poses("pimsy3", "normal"));
}

void Step11_Duskmoor::scriptFriends() {
  on("jas6", "photoAnim1").at(8, plays("camera")).once(16, &Self::jasPhotoDone);
  on("jas2", "talkAnim").talk({.countFrame = 18, .lastFrame = 23}, speech(J));
  on("jas3", "eatAnim").countedLoop({.countFrame = 21, .passes = 2}, poses("jas3", "normal"));

  on("liam2", "talkAnim2").once(21, &Self::liamTalkDone);

  for (const auto* akito : {"akito3", "akito1"}) {
    on(akito, "talkAnim").at(12, playsFor(A, "fr_hi", "hello1")).talk({.countFrame = 25, .lastFrame = 29}, speech(A));
  }
  // The children relax on frame 13, before photoDone takes the story further on frame 16.
  on("akito1", "photoAnim")
      .at(3, plays("camera"))
      .at(11, plays("camera"))
      .at(13, &Self::guyzNormal)
      .once(16, &Self::photoDone);
  on("akito1", "eatAnim").countedLoop({.countFrame = 20, .passes = 2}, poses("akito1", "normal"));
}

void Step11_Duskmoor::scriptTeacher() {
  on("mam2", "comeAnim").handOver(3, "normal");
  on("mam4", "talkAnim").talk({.countFrame = 21, .lastFrame = 25}, speech(M));
  // Each change of mood makes a new plate.
  on("mam3", "normal").at(1, &Self::showCookiesLeft).loop(60);
  // Tense has a shorter loop than normal, but both set the plate on frame 1, so a change of mood
  // doesn't put eaten cookies back.
  on("mam3", "tense").at(1, &Self::showCookiesLeft).loop(24);
  on("bubbleM.hint", "giveCookies").at(1, &Self::showNextCookie).loop(48);
  // The children's eatAnim clips just return to normal, while this one ends the cookie round.
  on("mam3", "eatAnim").countedLoop({.countFrame = 22, .passes = 2}, &Self::cookieDone);
  on("mam3", "talkAnim1").talk({.countFrame = 18, .lastFrame = 22}, speech(M));
}

// Frame 1 holds until showTitle starts the clip from frame 2. The sounds come on frames 4 and 7,
// and the run ends on 17.
void Step11_Duskmoor::scriptTitle() {
  on("happyHalloween").holdAt(1).at(4, plays("title")).at(7, plays("sparkle")).once(17);
}

}  // namespace duskmoor
