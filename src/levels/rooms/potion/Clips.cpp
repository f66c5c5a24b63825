// When each animation sounds, and what follows it.
#include <string>

#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {

// A cue given with at runs when the clip reaches that frame. Scenes move on through the callbacks
// in once and countedLoop, while handOver switches the clip to another label and loop repeats it.
void Step10_Duskmoor::scriptPimsy() {
  on("pimsy1", "comeAnim").once(7, &Self::pimsyCameInside);
  on("pimsy1", "scareAnim").at(2, plays("afraid1")).loop(32);
  on("pimsy1", "scareAnim1").at(4, plays("afraid1")).loop(32);

  on("pimsy2", "thinkAnim").countedLoop({.countFrame = 11, .passes = 3}, &Self::pimsyThinkDone);
  on("pimsy2", "smellAnim").at(11, stops(SOUND_SMELL)).once(15, &Self::smellTaken);

  // The hurray starts on the very frame that hands over, and hurrayAnim stops it after its second
  // pass.
  on("pimsy4", "throwAnim").at(7, plays("throw")).at(10, plays("hurray")).handOver(10, "hurrayAnim");
  on("pimsy4", "hurrayAnim")
      .afterPass(2, stops(SOUND_HURRAY))
      .countedLoop({.countFrame = 7, .passes = 2}, &Self::pimsyHurrayDone);
  on("pimsy4", "eatAnim1").at(6, plays("slurp")).handOver(18, "talkAnim2");
  // This label follows eatAnim1 and is not posed by any act for Pimsy, so pimsyPraised depends on
  // the handover above.
  on("pimsy4", "talkAnim2").at(7, plays("yummy")).once(22, &Self::pimsyPraised);
  on("pimsy4", "eatLoop").at(5, plays("slurp")).loop(18);
  on("pimsy4", "eatAnim2").at(5, plays("slurp")).at(27, plays("slurp")).once(36, &Self::allLaugh);
}

void Step10_Duskmoor::scriptFriends() {
  on("jas4", "throwAnim").at(10, plays("throw")).at(14, plays("jHurray")).handOver(14, "hurrayAnim");
  // Her clip hands over once more, to goAnim1, so jasTried does not run until she has cheered and
  // left.
  on("jas4", "hurrayAnim").at(11, stops(SOUND_JHURRAY)).handOver(11, "goAnim1");
  on("jas4", "goAnim1").once(3, &Self::jasTried);
  on("jas3", "eatAnim1").handOver(21, "eatLoop");
  // The friends talk at the same time, but allEat hangs on Jasmine's clip alone; a callback on
  // Liam's as well would start the meal twice.
  on("jas3", "talkAnim2").at(5, plays("jasNice")).once(19, &Self::allEat);

  on("liam4", "throwAnim").at(7, plays("throw")).once(11, &Self::liamTried);
  on("liam4", "goAnim1").once(3, &Self::giveChance);
  on("liam3", "eatAnim1").handOver(19, "eatLoop");
  // Has no callback, since Jasmine's clip already moves the scene on.
  on("liam3", "talkAnim2").at(9, plays("liamNice")).once(21);
}

// When the children speak together, one animation has all their voices.
void Step10_Duskmoor::scriptTalks() {
  on("pimsy1", "talkAnim4").at(12, plays("hello")).talk({.countFrame = 20, .lastFrame = 26}, speech(P));
  on("pimsy1", "talkAnim3").at(12, plays("thanks")).talk({.countFrame = 21, .lastFrame = 27}, speech(P));
  on("pimsy1", "talkAnim5")
      .at(12, plays("thanks"))
      .at(12, plays("thanks1"))
      .at(12, plays("thanks2"))
      .talk({.countFrame = 22, .lastFrame = 27}, speech(P));
  // Both clips share one talkAnim for several lines, so the voice depends on the line spoken:
  // fr_what and fr_yummy play talk, fr_ok3 plays pimsyOk.
  for (const auto* pimsy : {"pimsy1", "pimsy2"}) {
    on(pimsy, "talkAnim")
        .at(7, playsFor(P, "fr_what", "talk"))
        .at(7, playsFor(P, "fr_yummy", "talk"))
        .at(12, playsFor(P, "fr_ok3", "pimsyOk"))
        .at(24, stops(SOUND_PIMSYTALK))
        .talk({.countFrame = 23, .lastFrame = 28}, speech(P));
  }
  // This is the joint answer started by allAgree. The friends just move their mouths, so their
  // voices are cued here too.
  on("pimsy2", "talkAnim1")
      .at(13, plays("ok"))
      .at(13, plays("liamOk"))
      .at(13, plays("jasOk"))
      .talk({.countFrame = 25, .lastFrame = 30}, speech(P));

  on("jas1", "talkAnim3")
      .at(11, plays("hello1"))
      .at(11, plays("hello2"))
      .talk({.countFrame = 24, .lastFrame = 31}, speech(J));
  on("jas2", "talkAnim").at(7, plays("jasNo")).talk({.countFrame = 24, .lastFrame = 31, .loopFrame = 19}, speech(J));
  // Her lines share this animation, and it cues no sound of its own.
  on("witch1", "talkAnim").talk({.countFrame = 27, .lastFrame = 32}, speech(M));
}

void Step10_Duskmoor::scriptGhost() {
  // The ghost's path is comeAnim, scareAnim, scareLoop and, on the third pass, pickAnim. After
  // dropAnim he returns to scareLoop until the magic sends him off with goAnim.
  on("ghost", "comeAnim").handOver(9, "scareAnim");
  on("ghost", "scareAnim").at(4, plays("ghost")).at(5, &Self::allScare).handOver(10, "scareLoop");
  // The loop is five frames long and counts on its last one, so a pass is counted once it is
  // complete.
  on("ghost", "scareLoop").at(5, &Self::scareLooped).loop(5);
  on("ghost", "pickAnim").once(9, &Self::pimsyHeld);
  on("ghost", "dropAnim").at(2, stops(SOUND_CRY)).once(9, &Self::pimsyDroped);
  on("ghost", "goAnim").once(11, &Self::ghostGone);
}

void Step10_Duskmoor::scriptWitch() {
  // Three animations share this pair: magicAnim, fireAnim and gameAnim. Each stops the sound
  // before its closing callback, so the spell is not heard into the next step.
  const Beat spell = plays("magic");
  const Beat spellEnds = stops(SOUND_MAGIC);

  on("smoke", 2).at(4, plays("witch")).once(10, &Self::smokeCleared);
  // Without the hold on frame 1 the door could run on to frame 7 and bring the witch in before she
  // is called.
  on("door1").holdAt(1).at(2, plays("door")).once(7, &Self::witchShow);
  on("witch.innerMc", "comeAnim").at(2, stops(SOUND_WLAUGH)).once(7, &Self::witchArrived);
  on("witch.innerMc", "magicAnim").at(3, spell).at(12, spellEnds).once(14, &Self::magicDone);
  on("witch.innerMc", "goAnim").once(3, &Self::witchReached);

  on("witch1", "fireAnim").at(3, spell).at(13, plays("fire")).at(14, spellEnds).once(16, &Self::flameDone);
  on("witch1", "tumbsUpAnim").at(6, plays("wAwesome")).once(18, &Self::witchThumbShown);
  // The loop goes on until lastStir poses the witch in mixAnim.
  on("witch1", "mixAnimLoop").at(11, &Self::stirred).loop(11);
  on("witch1", "mixAnim").once(17, &Self::greenTurned);
  on("witch1", "gameAnim")
      .at(3, spell)
      .at(9, plays("swish1"))
      .at(15, shows({"candy", "witchPitch"}))
      .at(17, spellEnds)
      .once(19, &Self::gameAppeard);
  on("witch1", "talkAnim1").once(30, &Self::giveToEat);
}

void Step10_Duskmoor::scriptCauldron() {
  const Beat rattle = plays("pour");
  const Beat hush = stops(SOUND_POUR);
  // Builds the callback for an ingredient from its short name: sugar gives shelf.sugar, set back
  // empty, and pot1.sugarAfloat, shown in the pot. The inner lambda keeps its own copy of the
  // string because it runs long after this method has returned.
  const auto emptied = [this](const std::string& jar) {
    return [this, jar] {
      putBack("shelf." + jar);
      show({"pot1." + jar + "Afloat"});
      decideRandmOrder1();
    };
  };

  // The stop names a sound id, not an effect name: water is the name that the effect table gives
  // to SOUND_JDROP.
  on("pot1", 2).at(3, plays("water")).at(20, stops(SOUND_JDROP)).once(24, &Self::waterDroped);
  // The colour does not use emptied: it has colorDroped, which fills the lists of ingredients and
  // reactions and draws the first order.
  on("pot1", "colorAnim").at(4, plays("color")).at(14, stops(SOUND_COLOR)).once(17, &Self::colorDroped);
  on("pot1", "sugarAnim").at(4, rattle).at(8, hush).once(17, emptied("sugar"));
  on("pot1", "sprinkle1Anim").at(6, rattle).at(14, hush).once(18, emptied("sprinkle1"));
  on("pot1", "sprinkle2Anim").at(5, rattle).at(13, hush).once(17, emptied("sprinkle2"));
  on("pot1", "leafAnim").at(4, rattle).at(10, hush).once(17, emptied("leaf"));
  // The smell reaches the children at frame 6, while the cloud runs on to frame 45 and then resets
  // itself.
  on("smellMc", 2).at(6, &Self::smellComes).once(45, poses("smellMc", 1));
}

}  // namespace duskmoor
