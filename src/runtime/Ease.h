#pragma once

namespace duskmoor {

enum class Ease { inOut, linear, in, out, back, step };

// The share of the way that is covered at `time`, from 0 to 1. `out` is quadratic; `back` overshoots and settles.
double eased(Ease ease, double time);

}  // namespace duskmoor
