// When each animation sounds, and what follows it.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::scriptPimsy() {
  // A handover plays the first clip to the given frame and then goes on with the named one, here a
  // looping version of the same look.
  on("pimsy1", "lookAnimal").handOver(11, "lookAnimalLoop");

  // The blow sound stops at frame 18, after the blast at 14 and before blastDone at 19, so it
  // cannot run on into the next beat.
  on("pimsy3", "blastAnim")
      .at(4, plays("blow"))
      .at(14, plays("blast"))
      .at(18, stops(SOUND_BLOW))
      .once(19, &Self::blastDone);
  on("pimsy3", "blowAnim").handOver(19, "blowLoop");
  // One loop serves two beats: playBaloon comes after the first pass, playBaloon1 when the two
  // counted passes are done.
  on("pimsy3", "blowLoop")
      .afterPass(1, &Self::playBaloon)
      .countedLoop({.countFrame = 11, .passes = 2}, &Self::playBaloon1);
  on("pimsy3", "ribbonAnim").handOver(23, "dropAnim");
  on("pimsy3", "dropAnim").once(6, &Self::dropDone);
  on("pimsy3", "hurrayAnim").countedLoop({.countFrame = 11, .passes = 2}, &Self::hurrayDone);
  on("pimsy3", "moveHeadAnim").countedLoop({.countFrame = 11, .passes = 3}, &Self::headMoveDone);

  // For Pimsy the pop bursts the clip holding the note. Her popAnim plays no gift sound, unlike
  // those of the boys.
  on("pimsy5", "chooseAnim").handOver(29, "popAnim");
  on("pimsy5", "popAnim").at(14, pops("board.board1.chitAnim")).once(21, &Self::pimsyBlastDone);
  on("pimsy5", "noAnim").countedLoop({.countFrame = 13, .passes = 2}, &Self::noFingerDone);
  on("pimsy5", "hurrayAnim").countedLoop({.countFrame = 10, .passes = 2}, &Self::pimsyHurrayDone);
}

void Step8_Duskmoor::scriptBoys() {
  on("liam1", "lookAnimal").handOver(9, "lookAnimalLoop");
  on("liam3", "blowAnim").handOver(18, "blowLoop");
  // Liam alone gets a thinking loop between choosing and popping; liamThinkDone goes on from it.
  on("liam5", "chooseAnim").handOver(30, "thinkChoose");
  on("liam5", "thinkChoose").countedLoop({.countFrame = 11, .passes = 2}, &Self::liamThinkDone);
  on("liam5", "popAnim").at(11, pops("board.board1.carAnim")).at(17, plays("gift")).once(21, &Self::liamBlastDone);

  on("jake5", "chooseAnim").handOver(37, "popAnim");
  on("jake5", "popAnim").at(10, pops("board.board1.candyAnim")).at(14, plays("gift")).once(16, &Self::jakeBlastDone);
  on("jake5", "hurrayAnim").countedLoop({.countFrame = 11, .passes = 2}, &Self::jakeHurrayDone);
}

void Step8_Duskmoor::scriptTalks() {
  // She says OK for Liam too.
  const Beat agree = [this] {
    // Tested when frame 12 plays, not when the clips are set up, so it sees the line being spoken
    // then. For example fr_ok1 passes, while fr_thanks sounds nothing here.
    if (speech(P).talk.starts_with("fr_ok")) playEffects({"ok", "liamOk"});
  };
  // Both of these Pimsy clips have a talkAnim with the same timing, so they share one script.
  for (const auto* clip : {"pimsy2", "pimsy4"}) {
    on(clip, "talkAnim")
        .at(8, playsFor(P, "fr_wow", "wow"))
        .at(12, agree)
        .talk({.countFrame = 25, .lastFrame = 30}, speech(P));
  }
  // These lines have no sound cue of their own, so a general chatter covers them. Each clip stops
  // it near the end of its talking: giftTalk at frame 34, sadTalk at 25.
  const Beat chatter = plays("talk");
  const Beat hush = stops(SOUND_PIMSYTALK);
  on("pimsy4", "giftTalk").at(8, chatter).at(34, hush).talk({.countFrame = 33, .lastFrame = 37}, speech(P));
  on("pimsy5", "sadTalk").at(7, chatter).at(25, hush).talk({.countFrame = 24, .lastFrame = 30}, speech(P));

  on("liam2", "talkAnim").talk({.countFrame = 20, .lastFrame = 23}, speech(L));
  on("liam5", "talkAnim2").talk({.countFrame = 20, .lastFrame = 23}, speech(L));
  on("liam5", "stickTalk").talk({.countFrame = 16, .lastFrame = 20}, speech(L));
  on("jake2", "talkAnim").talk({.countFrame = 20, .lastFrame = 24}, speech(J));

  for (const auto* label : {"talkAnim1", "talkAnim2"}) {
    on("man", label).talk({.countFrame = 29, .lastFrame = 36}, speech(M));
  }
  // talkAnim3 serves several of the man's lines. Both cues sit on frame 12 and are tied to their
  // line, so fr_lucky sounds only the first, fr_congo only the second, and fr_play neither.
  on("man2", "talkAnim3")
      .at(12, playsFor(M, "fr_lucky", "lucky"))
      .at(12, playsFor(M, "fr_congo", "congo"))
      .talk({.countFrame = 39, .lastFrame = 46}, speech(M));
}

void Step8_Duskmoor::scriptMan() {
  on("man", "talkAnim").once(36, &Self::comeKids);
  // The swish comes after the second pass, which is also the last counted one, just as bandAnim
  // takes over.
  on("man", "bandAnimLoop")
      .afterPass(2, plays("swish"))
      .countedLoop({.countFrame = 9, .passes = 2}, poses("man", "bandAnim"));
  on("man", "bandAnim").once(15, &Self::bandReady);
  on("man", "lookBaloon").countedLoop({.countFrame = 9, .passes = 2}, poses("man", "thinkAnim"));
  on("man", "lookBaloon1").once(9, &Self::showThumb);
  on("man", "thumbAnim").at(15, plays("niceMan")).once(34, &Self::thumbShown);

  on("man1", "goAnim").once(5, &Self::manGone);
  on("man1", "comeAnim").once(5, &Self::manCame);

  on("man2", "lookChit").countedLoop({.countFrame = 9, .passes = 2}, &Self::pickChit);
  // Frame 4 switches the note on the board to its pose 2 as the man takes it; frame 43 opens the
  // next order through makePimsyHappy.
  on("man2", "chitAnim").at(4, poses("board.board1.chit", 2)).once(43, &Self::makePimsyHappy);
  on("man2", "talkAnim4").at(28, [this] { child("popUp.mc").play(); }).once(35, &Self::pimsyHurray);
  on("man2", "photoAnim")
      .at(3, poses({"pimsy4", "liam4", "jake4"}, "photoAnim"))
      .at(8, plays("camera"))
      .once(17, &Self::photoTaken);
}

void Step8_Duskmoor::scriptProps() {
  on("baloon2", 2).once(5, &Self::fillColors);
  // The note waits at frame 5 until frame 28 of the man's talkAnim4 plays it on. It then swishes
  // at frame 6 and puts popUp back to pose 1 at frame 8.
  on("popUp", 2).holdAt(5).at(6, plays("swish")).once(8, poses("popUp", 1));
  // The holds split the board's timeline into stages: rest at 1, zoomed in at 4, zoomed out at 8.
  // The two zoomBoard taps restart it at 2 and 5, and toysOffered steps it from 8 to 9.
  on("board").holdAt(1).holdAt(4, &Self::boardSeen).holdAt(8, &Self::boardGone).once(9);
  scriptPrize("board.board1.candyAnim", "board.board1.jakeBaloon", "board.board1.candy");
  scriptPrize("board.board1.carAnim", "board.board1.liamBaloon", "board.board1.car");
  scriptPrize("board.board1.chitAnim", "board.board1.pimsyBaloon", "board.board1.chit");
}

// The burst waits on frame 1 until pops plays it from 2. The balloon changes at frame 2 and the
// prize, hidden by setScreen, appears at frame 10.
void Step8_Duskmoor::scriptPrize(std::string_view burst, std::string_view balloon, std::string_view prize) {
  on(burst).holdAt(1).at(2, poses(balloon, 2)).once(10, shows({prize}));
}

Beat Step8_Duskmoor::pops(std::string_view burst) {
  // The beat keeps a string_view, not a copy of the text, so the name must outlive it. The callers
  // here pass string literals, which do.
  return [this, burst] {
    playEffects("pop");
    child(burst).gotoAndPlay(2);
  };
}

}  // namespace duskmoor
