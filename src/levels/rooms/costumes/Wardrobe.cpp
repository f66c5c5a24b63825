/*
 * Keeps the current costume, Liam's head and the lashes as labels, and puts them on the parts of
 * every registered clip. A change stores the new label and dresses all clips at once; a script on
 * every frame dresses them again, because a new pose brings parts that know nothing of the
 * costume.
 */
#include "levels/rooms/costumes/Wardrobe.h"

namespace duskmoor {
namespace {

void showParts(const Clip& body, std::initializer_list<std::string_view> names, std::string_view label) {
  for (const std::string_view name : names) {
    // Dresses every part of that name; a pose without one is simply passed over.
    for (Clip* part : body.findAll(name)) part->gotoAndStop(label);
  }
}

}  // namespace

void Wardrobe::add(Clip& pose) {
  poses_.push_back(&pose);
  // The script holds this object's address, so the wardrobe must stay where it is while the clips
  // run.
  pose.addScriptToEveryFrame([this](const Clip& shown) { changeBabyAnim(shown); });
}

void Wardrobe::changePimsyAction(const Costume& costume) {
  // Replaces the whole costume, so nothing of the old one is left over.
  costume_ = costume;
  dressAll();
}

void Wardrobe::changeLiamsHead(std::string_view headLiamFrame) {
  headLiamFrame_ = headLiamFrame;
  dressAll();
}

void Wardrobe::putOnLashes() {
  lashesFrame_ = "on";
  dressAll();
}

void Wardrobe::dressAll() const {
  for (const Clip* pose : poses_) changeBabyAnim(*pose);
}

void Wardrobe::changeBabyAnim(const Clip& pose) const {
  showParts(pose, {"headLiamMc"}, headLiamFrame_);
  showParts(pose, {"lashesMc"}, lashesFrame_);

  const Clip* baby = pose.find("baby");
  // Head and lashes are looked for in the pose itself, the rest inside its baby; a pose without
  // one is done here.
  if (baby == nullptr) return;
  showParts(*baby, {"headMc"}, costume_.headFrame);
  showParts(*baby, {"wigMc"}, costume_.wigFrame);
  showParts(*baby, {"mouthMc"}, costume_.mouthFrame);
  showParts(*baby, {"dressMc", "leftHandMc", "rightHandMc", "leftUpHandMc", "rightUpHandMc", "leftLegMc", "rightLegMc"},
            costume_.dressFrame);
  showParts(*baby, {"mummyHandMc", "mummyHandMc1"}, costume_.mummyHandFrame);
  showParts(*baby, {"wingMc"}, costume_.wingFrame);
  showParts(*baby, {"eyeMaskMc"}, costume_.eyeMaskFrame);
}

}  // namespace duskmoor
