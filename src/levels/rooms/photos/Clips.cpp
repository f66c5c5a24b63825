// When each animation sounds, and what follows it.
#include "levels/rooms/photos/Step12_Duskmoor.h"

namespace duskmoor {

using namespace photos;

// Each handler fires from one animation of one clip, so posing the clip otherwise before that
// frame is reached would leave the story waiting.
void Step12_Duskmoor::scriptPimsy() {
  on("pimsy1", "lookAnim1").once(14, &Self::cardboardSeen);
  on("pimsy1", "thinkAnim").countedLoop({.countFrame = 10, .passes = 3}, &Self::pimsyThinkDone);
  on("pimsy1", "lookAnim").once(19, &Self::pimsyUpset);

  on("pimsy4", "wowAnim").at(2, plays("allWow")).once(10);
  on("pimsy4", "photoThink").countedLoop({.countFrame = 7, .passes = 3}, &Self::pimsyThinkDone1);
  on("pimsy4", "glueAnim").at(5, plays("glue")).at(12, plays("glue")).once(16, &Self::glueDone);
  on("pimsy4", "photoStickAnim").once(22, &Self::photoStickDone);
  // Pimsy chews twice, on frames 5 to 14 and 18 to 27. Only her eatAnim moves the story on; the
  // other children's hand over to normal.
  on("pimsy4", "eatAnim")
      .at(5, plays("eat"))
      .at(14, stops(SOUND_EAT))
      .at(18, plays("eat"))
      .at(27, stops(SOUND_EAT))
      .once(28, &Self::cookieDone);

  // Pimsy's bowAnim is scripted apart from the others' because hers succeeds: it sets the bow to
  // her frame 2 and goes on to eyeOpenAnim.
  on("pimsy6", "bowAnim").once(14, [this] {
    pose("applyBow", pimsy.bowFrame);
    pose("pimsy6", "eyeOpenAnim");
  });
  on("pimsy6", "eyeOpenAnim").once(11, &Self::eyeOpenDone);
  on("pimsy6", "hurrayAnim").countedLoop({.countFrame = 16, .passes = 4}, &Self::pimsyHurrayDone);
}

void Step12_Duskmoor::scriptPimsyTalks() {
  // Both phrases share this animation, fr_oh sounding on frame 9 and fr_ok on frame 14. The voice
  // is stopped on frame 20, just after the counting frame 19.
  on("pimsy1", "talkAnim")
      .at(9, playsFor(P, "fr_oh", "talk"))
      .at(14, playsFor(P, "fr_ok", "ok"))
      .at(20, stops(SOUND_PIMSYTALK))
      .talk({.countFrame = 19, .lastFrame = 24}, speech(P));
  on("pimsy4", "talkAnim")
      .at(4, plays("talk"))
      .at(19, stops(SOUND_PIMSYTALK))
      .talk({.countFrame = 18, .lastFrame = 21}, speech(P));
  on("pimsy5", "talkAnim1")
      .at(7, plays("talk"))
      .at(21, stops(SOUND_PIMSYTALK))
      .talk({.countFrame = 20, .lastFrame = 25}, speech(P));
}

void Step12_Duskmoor::scriptJasmine() {
  for (const std::string_view clip : {"jas2", "jas3"}) {
    on(clip, "talkAnim").talk({.countFrame = 15, .lastFrame = 18}, speech(J));
  }
  on("jas4", "talkAnim1").at(7, plays("jasNice")).once(15);
  on("jas4", "thinkAnim").countedLoop({.countFrame = 8, .passes = 3}, &Self::jasThinkDone);
  // The hung collage appears on frame 7, before jasBack blanks jas4 on frame 9.
  on("jas4", "stickAnim").at(7, shows({"colag2"})).once(9, &Self::jasBack);
  on("jas4", "eatAnim").handOver(18, "normal");
}

void Step12_Duskmoor::scriptBoys() {
  on("liam1", "talkAnim3").once(25, &Self::startAct);
  on("liam4", "wowAnim").once(12, &Self::allWowDone);
  on("liam4", "talkAnim1").once(22, &Self::liamTalkDone);
  // Ends the compliments for all the children, so it must last longer than jas4's talkAnim1.
  on("liam4", "talkAnim").at(10, plays("liamNice")).once(22, &Self::complimentGiven);
  on("liam4", "eatAnim").handOver(30, "normal");
  on("akito4", "eatAnim").handOver(11, "normal");
}

// Covers the three failing tries. The laugh starts before the last frame, for Jasmine on 13 and
// 14, so the others are already laughing when `tried` shows where the bow went.
void Step12_Duskmoor::scriptBowTries() {
  struct Try {
    const Child* who;
    int laughFrame;
    int lastFrame;
    // Length of one pass of lookSkel; two passes go by before `take`.
    int stareFrames;
  };
  for (const Try& turn : {Try{&jasmine, 13, 14, 9}, Try{&liam, 12, 13, 8}, Try{&akito, 14, 16, 10}}) {
    // The lambdas keep this pointer and not `turn`, which refers into a list that is gone once the
    // loop ends.
    const Child* who = turn.who;
    on(who->at(Place::bowSpot), "bowAnim")
        .at(turn.laughFrame, [this, who] { othersLaugh(*who); })
        .once(turn.lastFrame, [this, who] { tried(*who); });
    on(who->at(Place::bowSpot), "lookSkel").countedLoop({.countFrame = turn.stareFrames, .passes = 2}, [this, who] {
      take(*who);
    });
  }
}

void Step12_Duskmoor::scriptScenery() {
  // One full run from frame 2 sounds the camera on 6, moves the photo on at 13 and rewinds to the
  // held frame 1 at 19, ready for the second photo.
  on("flashMc")
      .holdAt(1)
      .at(6, plays("camera"))
      .at(13, [this] { child("photoMc").nextFrame(); })
      .once(19, poses("flashMc", 1));
  on("photoMc", "developing1").once(13, &Self::PhotoTaken1);
  on("photoMc", "developing2").once(15, &Self::PhotoTaken2);
  // The cloth stops twice: on frame 1 until it is tapped, and on frame 4 while it hangs.
  // raiseCurtain starts the last stretch, and curtainUpDone puts the clip back on frame 1.
  on("curtain").holdAt(1).holdAt(4, &Self::curtainDone).once(7, &Self::curtainUpDone);
  // The eater is set on frame 1 of every pass, so a newly made bubble shows the right child too.
  on("bubbleP.hint", "giveCookies").at(1, &Self::showNextEater).loop(48);
  on("skeleton", 1).holdAt(1).once(4, &Self::bowTableArrived);
}

}  // namespace duskmoor
