/*
 * Maps a level number to a newly made level object, returned as a shared_ptr and built on the
 * document passed in.
 */
#include "levels/Levels.h"

#include <stdexcept>
#include <string>

#include "levels/hallway/Step13_Duskmoor.h"
#include "levels/rooms/balloons/Step8_Duskmoor.h"
#include "levels/rooms/costumes/Step9_Duskmoor.h"
#include "levels/rooms/mummy/Step11_Duskmoor.h"
#include "levels/rooms/photos/Step12_Duskmoor.h"
#include "levels/rooms/potion/Step10_Duskmoor.h"
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

namespace duskmoor {

std::shared_ptr<Step_Duskmoor> makeLevel(int number, Duskmoor& document) {
  // Cases 7 to 12 are the numbers that the hallway's door table holds as each door's level, so a
  // room that is renumbered here needs the same change there. The hallway itself has no door.
  switch (number) {
    case 7:
      return std::make_shared<Step7_Duskmoor>(document);
    case 8:
      return std::make_shared<Step8_Duskmoor>(document);
    case 9:
      return std::make_shared<Step9_Duskmoor>(document);
    case 10:
      return std::make_shared<Step10_Duskmoor>(document);
    case 11:
      return std::make_shared<Step11_Duskmoor>(document);
    case 12:
      return std::make_shared<Step12_Duskmoor>(document);
    case hallwayLevel:
      return std::make_shared<Step13_Duskmoor>(document);
    default:
      throw std::logic_error("there is no level " + std::to_string(number));
  }
}

}  // namespace duskmoor
