// The colour and the four ingredients go in, and the witch stirs until the potion boils.
#include <array>

#include "levels/rooms/potion/Step10_Duskmoor.h"

namespace duskmoor {
namespace {

constexpr int stirsBeforeSmell = 3;

// Ties together the witch's order, the jar that vanishes from the shelf, the frame shown while
// carrying, the label pot1 plays on the drop, and the hint point.
struct ShelfItem {
  std::string_view order;
  std::string_view jar;
  std::string_view carried;
  std::string_view pouring;
  int hint;
};

constexpr std::array<ShelfItem, 5> shelfItems{{
    {"wantColor", "shelf.gColor", "fr_color", "colorAnim", 21},
    {"wantSugar", "shelf.sugar", "fr_sugar", "sugarAnim", 20},
    {"wantSprinkle1", "shelf.sprinkle1", "fr_sprinkle1", "sprinkle1Anim", 18},
    {"wantSprinkle2", "shelf.sprinkle2", "fr_sprinkle2", "sprinkle2Anim", 19},
    {"wantLeaf", "shelf.leaf", "fr_leaf", "leafAnim", 17},
}};

}  // namespace

void Step10_Duskmoor::brewingWishes() {
  // All five items share one pick area and one drop spot, so the order in force decides which of
  // them is fetched.
  for (const ShelfItem& item : shelfItems) {
    fetch({.asker = M,
           .order = item.order,
           .pick = "hitShelf",
           .shows = item.carried,
           .dropOn = "hitPot1",
           .point = item.hint,
           .hand = 6,
           .onPick = hides({item.jar})},
          [this, item] { pour(item.pouring); });
  }
  tap({.asker = M, .order = "mixIt", .pick = "hitWitch", .point = 8}, &Self::witchStirs);
}

// Emptied.
void Step10_Duskmoor::putBack(std::string_view jar) {
  // The show undoes the hide made when the jar was picked.
  pose(jar, 2);
  show({jar});
}

void Step10_Duskmoor::colorDroped() {
  putBack("shelf.gColor");
  // Both lists must be filled before the draw below; with rArr1_ empty it would give mixIt at
  // once.
  rArr1_ = {"wantSugar", "wantSprinkle1", "wantSprinkle2", "wantLeaf"};
  rArr2_ = {Reaction::laugh, Reaction::clap};
  decideRandmOrder();
}

// Runs once after the colour and once after each reaction to an ingredient. The first four calls
// use up the four orders, and the fifth finds the list empty and asks for mixIt.
void Step10_Duskmoor::decideRandmOrder() {
  poseChildren("normal");
  order(M, stage().random().drawOr(rArr1_, "mixIt"));
}

// Each two ingredients get one clap and one laugh.
void Step10_Duskmoor::decideRandmOrder1() {
  // Four ingredients use two pairs. The pairs are drawn separately, so the same reaction can come
  // twice running, as in laugh, clap, clap, laugh.
  if (rArr2_.empty()) rArr2_ = {Reaction::clap, Reaction::laugh};
  if (stage().random().draw(rArr2_) == Reaction::clap) {
    pose("pimsy2", "clap2");
    poseFriends("clap");
    laugh({"clap"}, &Self::decideRandmOrder);
  } else {
    pose("pimsy2", "laugh1");
    poseFriends("laugh");
    laugh({"laugh", "laughJ", "laughL"}, &Self::decideRandmOrder);
  }
}

// Her animation draws the cauldron and the fire as well, so that the spoon can go inside.
void Step10_Duskmoor::witchStirs() {
  // What is cleared away here is put back by greenTurned; a new way out of the stirring has to do
  // the same.
  pose("pot1", "blank");
  pose("flame", 1);
  hide({"wood1"});
  pose("witch1", "mixAnimLoop");
  playEffects("mix");
}

// The third pass sets off the smell. The loop keeps running and counting after that, but equality
// keeps the smell from starting again.
void Step10_Duskmoor::stirred() {
  if (++stirCnt_ == stirsBeforeSmell) pose("smellMc", 2);
}

void Step10_Duskmoor::smellComes() {
  poseChildren("smellAnim");
  playEffects("smell");
}

void Step10_Duskmoor::smellTaken() {
  poseFriends("fr_view2");
  talk(P, "talkAnim", {"fr_yummy"}, &Self::lastStir);
}

// Swaps the endless mixAnimLoop for mixAnim, which runs once and calls greenTurned at frame 17.
void Step10_Duskmoor::lastStir() {
  poseChildren("normal");
  pose("witch1", "mixAnim");
}

void Step10_Duskmoor::greenTurned() {
  stopSound(SOUND_MIX);
  playEffects("boil");
  pose("pot1", "final");
  pose("flame", 2);
  show({"wood1"});
  poseChildren("fr_view2");
  talk(M, "talkAnim", {"fr_play"}, [this] { allAgree("fr_ok2", &Self::childrenWantToPlay); });
}

void Step10_Duskmoor::childrenWantToPlay() {
  poseChildren("normal");
  order(P, "pickUs1");
}

}  // namespace duskmoor
