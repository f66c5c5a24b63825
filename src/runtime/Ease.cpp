/*
 * Clamps the time to 0 to 1 and shapes it with a polynomial, or with a jump at the very end for
 * `step`.
 */
#include "runtime/Ease.h"

#include <algorithm>

namespace duskmoor {

double eased(Ease ease, double time) {
  constexpr double overshoot = 1.70158;  // a tenth of the way
  const double t = std::clamp(time, 0.0, 1.0);
  const double left = 1 - t;
  switch (ease) {
    case Ease::inOut:
      return t * t * (3 - 2 * t);
    case Ease::in:
      return t * t;
    case Ease::out:
      return 1 - left * left;
    case Ease::back:
      // Halfway through this is about 1.088; at time 1 `left` is 0, so it ends on exactly 1.
      return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Ease::step:
      return t < 1 ? 0 : 1;
    case Ease::linear:
      break;
  }
  return t;
}

}  // namespace duskmoor
