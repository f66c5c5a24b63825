#pragma once

#include <string_view>
#include <vector>

#include "runtime/Clip.h"

namespace duskmoor {

// The label that each of Pimsy's parts shows. What is left out is her own.
struct Costume {
  std::string_view headFrame = "fr_normal";
  std::string_view wigFrame = "fr_blank";
  std::string_view mouthFrame = "fr_normal";
  std::string_view dressFrame = "fr_normal";  // sleeves and legs too
  std::string_view mummyHandFrame = "blank";
  std::string_view wingFrame = "fr_blank";
  std::string_view eyeMaskFrame = "fr_blank";
};

namespace costume {

inline constexpr Costume normal;
inline constexpr Costume angelDevil{
    .headFrame = "fr_AngelBand", .dressFrame = "fr_AngelDevil", .wingFrame = "fr_angelDevil"};
inline constexpr Costume skeleton{.headFrame = "fr_Skeleton", .wigFrame = "fr_skeltonLbl", .dressFrame = "fr_Skeleton"};
inline constexpr Costume booDress{
    .headFrame = "fr_BooDress", .dressFrame = "fr_BooDress", .mummyHandFrame = "hideHandLbl"};
inline constexpr Costume headMask{.headFrame = "fr_backWig", .wigFrame = "fr_backWig"};
inline constexpr Costume maskOff{.headFrame = "fr_bank"};
inline constexpr Costume eyeMask{.eyeMaskFrame = "fr_eyeMask"};

}  // namespace costume

// What Pimsy and Liam wear. Every label of a pose makes a new puppet, which has to be dressed again.
class Wardrobe {
 public:
  // Keeps whoever the clip shows dressed, on each of its frames.
  void add(Clip& pose);

  void changePimsyAction(const Costume& costume);
  void changeLiamsHead(std::string_view headLiamFrame);
  // They stay on through every change of costume, and show in her close-ups too.
  void putOnLashes();

 private:
  void changeBabyAnim(const Clip& pose) const;
  void dressAll() const;

  std::vector<const Clip*> poses_;
  Costume costume_;
  std::string_view headLiamFrame_ = "fr_normal";
  std::string_view lashesFrame_ = "off";
};

}  // namespace duskmoor
