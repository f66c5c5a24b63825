#include "levels/Levels.h"

#include <stdexcept>
#include <string>

namespace duskmoor {

std::shared_ptr<Step_Duskmoor> makeLevel(int number, [[maybe_unused]] Duskmoor& document) {
  switch (number) {
    default:
      throw std::logic_error("there is no level " + std::to_string(number));
  }
}

}  // namespace duskmoor
