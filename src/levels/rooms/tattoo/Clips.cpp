// When each animation sounds, and what follows it.
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

// The acts pose a clip at a label, and the entry for that pair here decides what it sounds and
// which method comes next, so labels must match the names the acts use. A counted loop such as
// no1Anim's counts a pass at frame 11 and goes on to no1Done after the second.
void Step7_Duskmoor::scriptPimsy() {
  on("pimsy1", "no1Anim").countedLoop({.countFrame = 11, .passes = 2}, &Self::no1Done);
  on("pimsy1", "lookBaloon").once(18, &Self::lookBaloonDone);

  // The ghost speaks from frame 5 to 25, with Pimsy's scare inside it, and touch1Done follows at
  // 28.
  on("pimsy2", "touchAnim1")
      .at(5, &Self::ghostVoice)
      .at(15, plays("scare"))
      .at(25, &Self::ghostVoiceOff)
      .once(28, &Self::touch1Done);
  // The voice begins at 19 and is left on; thinkDone ends it two clips later.
  on("pimsy2", "touchAnim2")
      .at(8, plays("happy"))
      .at(19, &Self::ghostVoice)
      .at(24, plays("scare"))
      .at(26, stops(SOUND_PMIRRORLAUGH))
      .once(32, &Self::touch2Done);
  on("pimsy2", "lookAnim").once(20, &Self::wonders);
  on("pimsy2", "thinkAnim").countedLoop({.countFrame = 11, .passes = 3}, &Self::thinkDone);
  on("pimsy2", "lookBag").countedLoop({.countFrame = 11, .passes = 2}, poses("pimsy2", "yesAnim"));
  on("pimsy2", "yesAnim").at(5, plays("yes")).once(20, &Self::pimsyYesDone);
  on("pimsy2", "lollyAnim").once(15, &Self::lollyTaken);
  // The sound is cut at 25, before the pass is counted at 28, so it cannot run on into yummyAnim.
  // From there lollyTalk follows, and comeJake after it.
  on("pimsy2", "lollyEatAnim")
      .at(4, plays("lolli"))
      .at(25, stops(SOUND_LOLLY))
      .countedLoop({.countFrame = 28, .passes = 2}, poses("pimsy2", "yummyAnim"));
  on("pimsy2", "yummyAnim").at(9, plays("yummy")).handOver(26, "lollyTalk");
  on("pimsy2", "lollyEatAnim1")
      .at(6, plays("lolli"))
      .at(26, stops(SOUND_LOLLY))
      .countedLoop({.countFrame = 30, .passes = 2}, &Self::lollyDone);
  on("pimsy2", "fr_view3").countedLoop({.countFrame = 11, .passes = 2}, &Self::spiderSeen);

  on("pimsy7", "thinkAnim1").countedLoop({.countFrame = 12, .passes = 2}, &Self::ideaDone);
  on("pimsy3", "lookTableAnim").countedLoop({.countFrame = 11, .passes = 2}, &Self::wannaSit);

  on("pimsy4", "cutAnim").at(22, stops(SOUND_SCISSOR)).once(25, &Self::cutDone);
  // No follow-up here: liam4's clip of the same label, three frames longer, calls liamNiceDone.
  on("pimsy4", "lookTattoAnim").at(4, plays("wow")).once(25);
  on("pimsy4", "batAnim").at(3, plays("ball")).at(8, plays("ball")).loop(11);
  on("pimsy4", "thumbAnim").handOver(21, "normal");
  on("pimsy4", "showTattoAnim").once(10, &Self::zoomPopUp);
}

// Clips started by talk() end in a talk entry or in endsTalk, which lets the follow-up given to
// talk() run. lollyTalk and seeAnim are not started that way, so they name their next method
// themselves.
void Step7_Duskmoor::scriptPimsyTalks() {
  const Beat chatter = plays("talk");
  const Beat hush = stops(SOUND_PIMSYTALK);

  on("pimsy1", "talkAnim").at(7, chatter).at(22, hush).talk({.countFrame = 21, .lastFrame = 28}, speech(P));
  on("pimsy2", "lollyTalk").at(4, chatter).at(46, hush).once(51, &Self::comeJake);
  on("pimsy2", "talkAnim5").at(10, plays("welcome")).once(35, endsTalk(P));
  on("pimsy7", "seeAnim").at(27, chatter).at(66, hush).once(70, &Self::makeAnim);
  // She says hello for all three.
  on("pimsy7", "talkAnim3")
      .at(13, plays("hello1"))
      .at(13, plays("hi"))
      .at(13, plays("hello2"))
      .talk({.countFrame = 32, .lastFrame = 38}, speech(P));
  on("pimsy3", "talkAnim").at(9, plays("ok")).talk({.countFrame = 19, .lastFrame = 26}, speech(P));
  on("pimsy4", "talkAnim1").at(8, chatter).at(22, hush).talk({.countFrame = 21, .lastFrame = 29}, speech(P));
  on("pimsy5", "talkAnim1").at(14, plays("thanks")).talk({.countFrame = 24, .lastFrame = 29}, speech(P));
}

void Step7_Duskmoor::scriptLiam() {
  on("liam1", "comeAnim").once(6, &Self::liamReached);
  // He says thanks for both boys.
  on("liam2", "talkAnim")
      .at(17, plays("thanks1"))
      .at(17, plays("thanks2"))
      .talk({.countFrame = 23, .lastFrame = 30}, speech(L));
  on("liam6", "lookDoor").once(13, &Self::allScare);
  on("liam6", "scareAnim").handOver(15, "scareAnim1");
  // Silent, as talkAnim3 of pimsy7 sounds his hello too.
  on("liam6", "talkAnim2").talk({.countFrame = 26, .lastFrame = 33}, speech(L));
  on("liam3", "talkAnim1").at(13, plays("liamOk")).talk({.countFrame = 22, .lastFrame = 27}, speech(L));
  on("liam4", "lookTattoAnim").at(16, plays("liamNice")).once(28, &Self::liamNiceDone);
  on("liam4", "fingerTouchAnim").countedLoop({.countFrame = 11, .passes = 4}, poses("liam4", "normal"));
}

void Step7_Duskmoor::scriptJake() {
  on("jake1", "comeAnim").once(7, &Self::jakeReached);
  on("jake2", "talkAnim").talk({.countFrame = 23, .lastFrame = 27}, speech(J));
  on("jake7", "scareAnim4").handOver(14, "scareAnim3");
  on("jake5", "chutkiAnim").at(10, plays("chutki")).once(17, &Self::chutkiDone);
  on("jake5", "playAnim1").countedLoop({.countFrame = 11, .passes = 4}, &Self::jakePlayDone);
  // Jake's two talking clips serve several lines, so the sound is picked by the line: fr_amaze
  // plays jakeAmazing, fr_beauty plays jakeBeauty, and fr_play plays neither.
  for (const auto* label : {"talkAnim", "talkAnim2"}) {
    on("jake5", label)
        .at(10, playsFor(J, "fr_amaze", "jakeAmazing"))
        .at(10, playsFor(J, "fr_beauty", "jakeBeauty"))
        .talk({.countFrame = 24, .lastFrame = 29}, speech(J));
  }
}

void Step7_Duskmoor::scriptMan() {
  on("man", "comeAnim").once(5, &Self::manCameInside);
  on("man", "talkAnim").at(10, plays("uHi")).once(23, &Self::manHelloDone);
  for (const auto* label : {"talkAnim", "talkAnim1", "talkAnim2"}) {
    on("man1", label).talk({.countFrame = 25, .lastFrame = 30}, speech(M));
  }
  on("man1", "noAnim").at(4, plays("uNo")).once(16, &Self::manNoDone);
  // Jake's dip ends in a method, since jakeDipDone must also set Pimsy looking at the table; the
  // other two dips just hand over to the painting clip.
  on("man1", "dipAnimJake").once(17, &Self::jakeDipDone);
  on("man1", "dipAnimLiam").handOver(15, "liamAnim");
  on("man1", "dipAnimPimsy").handOver(15, "pimsyAnim");
}

void Step7_Duskmoor::scriptProps() {
  on("spider", 3).at(12, stops(SOUND_SPIDER)).once(22);
  // The picture waits at frame 6 until the timer in zoomIn plays it on, and zoomOut closes it at
  // 11.
  on("popUp", 2).holdAt(6).once(11, &Self::zoomOut);
}

}  // namespace duskmoor
