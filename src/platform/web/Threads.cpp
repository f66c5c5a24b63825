/*
 * Work launched with this policy waits until its result is asked for, and then runs on the asking
 * thread.
 */
#include "platform/Threads.h"

namespace duskmoor {

std::launch besideTheFrame() {
  return std::launch::deferred;
}

}  // namespace duskmoor
