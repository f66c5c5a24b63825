#pragma once

#include <future>

namespace duskmoor {

// How work that may run beside the frame is started: on a thread of its own on the desktop, and when its result is
// taken on a page, whose threads would need headers that not every web host sends.
std::launch besideTheFrame();

}  // namespace duskmoor
