/*
 * Gives each task a thread of its own at once.
 */
#include "platform/Threads.h"

namespace duskmoor {

std::launch besideTheFrame() {
  return std::launch::async;
}

}  // namespace duskmoor
