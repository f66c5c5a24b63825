// At the table Pimsy makes a collage of the photos, and Jasmine hangs it up.
#include "levels/rooms/photos/Step12_Duskmoor.h"

namespace duskmoor {

using namespace photos;

// Most of these handlers only start an animation. The next order comes from the step that the clip
// script calls when that animation ends, so an animation renamed here must be renamed there too.
void Step12_Duskmoor::collageWishes() {
  carryAll({.asker = P, .order = "wannaGo", .pick = "hitBoard", .dropOn = "hitTable", .point = 12, .hand = 14},
           [this] { allArrive(Place::table, "wowAnim"); });
  // Nothing is dropped here: taking the photos sets Pimsy thinking, and after three passes
  // pimsyThinkDone1 orders the sheet.
  fetch({.asker = P,
         .order = "wantPhoto",
         .pick = "photoMc",
         .shows = "fr_photoMc1",
         .onPick = poses("photoMc", "oneTakenOff")},
        poses("pimsy4", "photoThink"));
  give({.asker = P, .order = "takeColag", .pick = "colag", .dropOn = "hitColag", .hand = 15}, &Self::sheetLaid);
  give({.asker = P, .order = "wantGlue", .pick = "glue1"}, &Self::startGluing);
  tap({.asker = P, .order = "stickPhotos", .pick = "pimsy4"}, &Self::startSticking);
  give({.asker = J, .order = "stickColag", .pick = "colag1"}, poses("jas4", "stickAnim"));
  carry({.asker = J, .order = "takeMeFront", .pick = "jas7", .dropOn = "hitJasTable", .hand = 30}, [this] {
    arrive(jasmine, "jas4");
    order(P, "openCurtain");
  });
}

// Called by liam4, whose wowAnim ends on frame 12, after pimsy4's has ended on frame 10.
void Step12_Duskmoor::allWowDone() {
  pose({"akito4", "pimsy4", "jas4"}, "lookLiam");
  pose("liam4", "talkAnim1");
}

void Step12_Duskmoor::liamTalkDone() {
  poseAll(Place::table, "normal");
  order(P, "wantPhoto");
}

void Step12_Duskmoor::pimsyThinkDone1() {
  pose("pimsy4", "normal");
  pose("photoMc", "bothPhotos");
  child("photoMc.firstPhoto").gotoAndPlay(2);
  order(P, "takeColag");
}

void Step12_Duskmoor::sheetLaid() {
  pose("pimsy4", "normal");
  show({"colag1"});
  order(P, "wantGlue");
}

// While Pimsy works, `craftWork` draws the sheet and the crayons.
void Step12_Duskmoor::startGluing() {
  hide({"colag1", "table1"});
  pose("pimsy4", "glueAnim");
  pose("craftWork", "gluing");
}

// The mirror of startGluing: craftWork goes idle before the real sheet and table return, so the
// sheet isn't seen twice. Its pose is set before it is shown.
void Step12_Duskmoor::glueDone() {
  pose("craftWork", "idle");
  pose("colag1", "glued");
  show({"colag1", "table1", "glue1"});
  pose("pimsy4", "laugh1");
  laugh({"laugh"}, [this] {
    pose("pimsy4", "normal");
    order(P, "stickPhotos");
  });
}

// photoMc is hidden as well, and unlike the sheet and the table it isn't shown again in
// photoStickDone.
void Step12_Duskmoor::startSticking() {
  hide({"colag1", "table1", "photoMc"});
  pose("pimsy4", "photoStickAnim");
  pose("craftWork", "sticking");
}

void Step12_Duskmoor::photoStickDone() {
  pose("craftWork", "idle");
  pose("colag1", "finished");
  show({"colag1", "table1"});
  poseAll(Place::table, "clap");
  laugh({"clap"}, &Self::compliments);
}

// Three children talk at once, but only liam4's talkAnim has a handler. It ends on frame 22, after
// jas4's talkAnim1 has stopped on 15, and calls complimentGiven.
void Step12_Duskmoor::compliments() {
  pose("pimsy4", "normal");
  pose({"liam4", "akito4"}, "talkAnim");
  pose("jas4", "talkAnim1");
}

void Step12_Duskmoor::complimentGiven() {
  pose({"liam4", "akito4", "pimsy4"}, "normal");
  pose("jas4", "thinkAnim");
}

void Step12_Duskmoor::jasThinkDone() {
  pose("jas4", "normal");
  order(J, "stickColag");
}

// jas7 is no entry in Jasmine's table of poses, so it is named directly. The "takeMeFront" carry
// brings her back to jas4, which is why that clip is blanked and not discarded.
void Step12_Duskmoor::jasBack() {
  blank({"jas4"});
  arrive(jasmine, "jas7", "laugh");
  pose({"akito4", "liam4"}, "laugh");
  pose("pimsy4", "laugh2");
  laugh({"laugh", "laughJS", "laughA", "laughL"}, &Self::collageAdmired);
}

void Step12_Duskmoor::collageAdmired() {
  pose({"pimsy4", "liam4", "akito4", "jas7"}, "normal");
  order(J, "takeMeFront");
}

}  // namespace duskmoor
