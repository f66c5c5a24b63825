#pragma once

#include "runtime/Clip.h"

namespace duskmoor {

// Works out where a clip stands in its parent once keys, motions and limbs have had their say.
class Poser {
 public:
  explicit Poser(double betweenTicks) : betweenTicks_(betweenTicks) {}

  Placement placementOf(const Clip& clip) const;

 private:
  Placement animated(const Clip& clip) const;
  Placement moved(const Placement& placement, const Clip& part, const Clip& mover) const;
  Placement bent(Placement placement, const Clip& bone, const Limb& limb) const;

  double betweenTicks_;
};

}  // namespace duskmoor
