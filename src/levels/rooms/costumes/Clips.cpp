// When each animation sounds, and what follows it.
#include <utility>

#include "levels/rooms/costumes/Step9_Duskmoor.h"

namespace duskmoor {

// Ties each label to the frame where its animation ends and to the step that follows. A method
// poses a label, and the story moves on when that label reaches its frame: cutLashes() poses
// scissorAnim, the sound stops at frame 16, and scissorAnimDone() runs at frame 18.
void Step9_Duskmoor::scriptPimsy() {
  // setScreen() already poses this label, so it is held on its first frame until the entrance is
  // played.
  on("pimsy5", "doorComeIn").holdAt(1).once(8, &Self::doorConeInDone);
  on("pimsy", "lookAtDress").once(18, &Self::lookAtDressDone);
  on("pimsy2", "skelScrryLiam")
      .at(1, plays("pimsySkeleton"))
      .countedLoop({.countFrame = 27, .passes = 2}, &Self::skelScrryLiamDone);

  on("pimsy3", "lookTableEyes").once(19, &Self::lookTableEyesDone);
  on("pimsy3", "wowSay").once(17, &Self::wowSayDone);
  on("pimsy3", "scissorAnim").at(16, stops(SOUND_SCISSOR)).once(18, &Self::scissorAnimDone);
  on("pimsy3", "wetWipesAnim").once(27, &Self::wetWipesAnimDone);
  on("pimsy3", "lookTableEyes1").once(19, &Self::pimsyPlots);
  // Passes are counted at frame 10, and the sixth leads on.
  on("pimsy3", "thinkFrScare").countedLoop({.countFrame = 10, .passes = 6}, &Self::pimsyThinkDone);
  on("pimsy3", "waerTeeth").once(11, &Self::waerTeethDone);
  on("pimsy3", "scaryWithTeeth").once(22, &Self::scaryWithTeethDone);
  on("pimsy3", "sryLiamWithTeeth").at(14, plays("sorryPSound")).once(30, &Self::sryLiamWithTeethDone);
}

void Step9_Duskmoor::scriptMirror() {
  // Her reflection keeps step with her, and leaves the sounds and the story to her.
  const auto reflected = [this](std::string_view label, ClipScript script, int lastFrame, Beat then) {
    // The script comes in by value with its sounds already added; only the ending is put on here.
    // The reflection gets the same last frame but just loops, so a label of 19 frames turns over
    // at 19 in both clips and the next step runs once.
    script.once(lastFrame, std::move(then));
    on("pimsy4", label).loop(lastFrame);
  };
  const Beat hush = stops(SOUND_TEASE1);

  reflected("smileinAglDevil", on("pimsy1", "smileinAglDevil"), 19, &Self::smileinAglDevilDone);
  reflected("devilExp", on("pimsy1", "devilExp").at(22, hush), 26, &Self::devilExpDone);
  // The teasing sound runs from frame 5 to 17 and the kiss starts at 28, well before the end at
  // 42.
  reflected("booDressAnim", on("pimsy1", "booDressAnim").at(5, plays("tease")).at(17, hush).at(28, plays("kiss")), 42,
            &Self::booDressAnimDone);
  // Goes through poseAtMirror() so that both clips change label together.
  reflected("thumbUpAnim", on("pimsy1", "thumbUpAnim"), 19, [this] { poseAtMirror("lookAtTable"); });
  reflected("lookAtTable", on("pimsy1", "lookAtTable"), 19, &Self::lookAtTableDone);
}

void Step9_Duskmoor::scriptPimsyTalks() {
  const Beat hushOnLastPass = [this] {
    // Adding one makes this true while the last pass is still running: with a talkCnt of 3 it
    // holds when loopCnt is 2. The counts are read at each beat, since every talk sets its own.
    if (speech(P).loopCnt + 1 == speech(P).talkCnt) playEffects("pimsyTalkStop");
  };
  const auto chatter = [&](std::string_view clip, std::string_view label, ClipScript::TalkFrames frames) {
    // The sound starts one frame before the loop. For hwsLips the loop begins at 7, so pimsyTalk
    // plays at 6 and is not started again on each pass.
    on(clip, label)
        .at(frames.loopFrame - 1, plays("pimsyTalk"))
        .at(frames.countFrame, hushOnLastPass)
        .talk(frames, speech(P));
  };
  chatter("pimsy2", "talkAnim1", {.countFrame = 30, .lastFrame = 35, .loopFrame = 10});
  chatter("pimsy3", "hwsLips", {.countFrame = 23, .lastFrame = 27, .loopFrame = 7});
  chatter("pimsy3", "talkMask", {.countFrame = 28, .lastFrame = 32, .loopFrame = 12});
}

void Step9_Duskmoor::scriptLiam() {
  on("liam4", "doorComeIn").holdAt(1).handOver(7, "normal");

  on("liam1", "thumUp").once(22, &Self::thumUpDone);
  // Two counted loops in a row: this one leads into thinkNail, and only that one goes on with the
  // story.
  on("liam1", "lookFingernails").countedLoop({.countFrame = 11, .passes = 3}, poses("liam1", "thinkNail"));
  on("liam1", "thinkNail").countedLoop({.countFrame = 12, .passes = 3}, &Self::thinkNailDone);
  on("liam1", "wearingNails").once(12, &Self::wearingNailsDone);
  on("liam1", "shockScrry").handOver(8, "scarryAnim");
  on("liam1", "goNearMask").once(6, &Self::goNearMaskDone);
  on("liam1", "scraeWithMask").countedLoop({.countFrame = 9, .passes = 2}, poses("liam1", "maskDown"));
  // The mask appears in the scene at frame 10, while Liam is still finishing the movement.
  on("liam1", "maskDown").at(10, shows({"mask1"})).once(17, &Self::maskDownDone);
  on("liam1", "talkAnim1").at(20, plays("sorryLiaSound")).talk({.countFrame = 35, .lastFrame = 39}, speech(L));

  on("liam2", "lookAtMask").countedLoop({.countFrame = 12, .passes = 2}, &Self::lookAtMaskDone);
  on("liam2", "wearingMask").handOver(9, "ExpNormalMask");
  on("liam2", "backWithMask").once(6, &Self::backWithMaskDone);

  // Has no end of its own: it goes round every ten frames, with two bounces a round, until liam3
  // is given another label.
  on("liam3", "playWithBat").at(3, plays("ball")).at(8, plays("ball")).loop(10);
  on("liam3", "noFrLips").once(34, &Self::noFrLipsDone);
  on("liam3", "talkAnim1").talk({.countFrame = 35, .lastFrame = 39}, speech(L));
  on("liam3", "earsAnim").once(12, &Self::earsAnimDone);
  on("liam3", "mustachAnim").once(13, &Self::mustachAnimDone);
  on("liam3", "scaryWithTeeth").once(15, &Self::mustacheFalls);
  on("liam3", "wearingMaskLast").once(9, &Self::wearingMaskLastDone);
}

void Step9_Duskmoor::scriptProps() {
  on("newDoorMc").holdAt(1).once(5, &Self::newDoorDone);

  // Both zooms use this one clip, each with a label for coming in and one for going out. Between
  // the two the player has a turn, so eyesNormal and lipsColoLabel have no script here.
  on("faceZoom", "first").once(7, &Self::faceZoomDone);
  on("faceZoom", "zoomOutEyes").once(8, &Self::zoomOutEyesDone);
  on("faceZoom", "lipsComeIn").once(6, &Self::lipsComeInDone);
  on("faceZoom", "lipsOut").once(7, &Self::lipsOutDone);
}

}  // namespace duskmoor
