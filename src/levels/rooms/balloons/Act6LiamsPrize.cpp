// Liam hopes for something good, and wins a car.
#include "levels/rooms/balloons/Step8_Duskmoor.h"

namespace duskmoor {

void Step8_Duskmoor::liamsPrizeWishes() {
  carry({.asker = L, .order = "pickMe", .pick = "liam4", .dropOn = "hitBoard", .hand = 15}, &Self::liamAtBoard);
  // Liam's chooseAnim leads to thinkChoose, not straight to popAnim as Jake's and Pimsy's do. His
  // balloon bursts only after he has spoken and the popBaloon tap has started popAnim.
  stickWish(L, poses("liam5", "chooseAnim"));
  tap({.asker = L, .order = "popBaloon", .pick = "liam5", .point = 17}, poses("liam5", "popAnim"));
  fetch({.asker = L, .order = "wantCar", .pick = "hitGift", .shows = "fr_car", .onPick = hides({"board.board1.car"})},
        [this] {
          pose("liam5", "ExpNormalCar");
          order(L, "pickMe1");
        });
  carry({.asker = L, .order = "pickMe1", .pick = "liam5", .shows = 2, .dropOn = "hitLiam", .hand = 18},
        &Self::liamBack);
}

void Step8_Duskmoor::liamAtBoard() {
  enter(L, "liam5");
  pose("pimsy4", "lookMan");
  pose("jake4", "lookMan1");
  placeBubble(L, {.x = 366, .y = 330, .scaleX = -1});
  order(L, "wantStick");
}

// Called after two counted passes of thinkChoose. The tap order waits for the end of his line.
void Step8_Duskmoor::liamThinkDone() {
  talk(L, "stickTalk", {"fr_hope", 2}, [this] {
    pose("liam5", "ExpNormalStick");
    orderByHand(L, "popBaloon");
  });
}

// Called at frame 21 of popAnim. The two talks are nested so that the man answers only when Liam
// has finished; then liamCongratulated starts the laugh.
void Step8_Duskmoor::liamBlastDone() {
  show({"board.board1.stick"});
  talk(L, "talkAnim2", {"fr_car", 2}, [this] {
    pose("liam5", "normal");
    talk(M, "talkAnim3", {"fr_congo"}, &Self::liamCongratulated);
  });
}

void Step8_Duskmoor::liamCongratulated() {
  pose("man2", "normal");
  pose("pimsy4", "clap");
  pose("jake4", "laughChoco");
  pose("liam5", "laugh");
  laugh({"clap", "laughJ", "laughL"}, &Self::liamWantsCar);
}

void Step8_Duskmoor::liamWantsCar() {
  pose("pimsy4", "lookMan");
  pose("liam5", "normal");
  pose("jake4", "lookMan1");
  // wantCandy and wantCar share the pick area hitGift, so it must be moved before the order opens;
  // otherwise the area would still lie where the candy was.
  child("hitGift").setX(child("board").x());  // from the candy to the car
  order(L, "wantCar");
}

void Step8_Duskmoor::liamBack() {
  enter(L, "liam4", "ExpNormalCar");
  pose("pimsy4", "normal");
  // Jake was left in lookMan1 while Liam had his turn, so his candy pose has to be set again.
  pose("jake4", "ExpNormalCandy");
  placeBubble(P, {.x = 630, .y = 322});
  order(P, "pickMe");
}

}  // namespace duskmoor
