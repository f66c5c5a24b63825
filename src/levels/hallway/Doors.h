#pragma once

#include <array>
#include <string_view>

namespace duskmoor {

// One of the hallway's doors, and the room behind it.
struct Door {
  enum Look { closed = 1, opening, open, closingBehindPimsy, closingBehindTeacher };

  std::string_view name;
  std::string_view order;    // its picture in Pimsy's bubble
  std::string_view goingIn;  // the pose of Pimsy in its doorway
  int level;
  int hand;  // the frame of the hint hand that points into it
};

inline constexpr std::array<Door, 6> doors{{
    {.name = "door1", .order = "fr_door1", .goingIn = "pimsy1", .level = 7, .hand = 6},
    {.name = "door2", .order = "fr_door2", .goingIn = "pimsy2", .level = 8, .hand = 9},
    {.name = "door3", .order = "fr_door3", .goingIn = "pimsy3", .level = 9, .hand = 10},
    {.name = "door4", .order = "fr_door4", .goingIn = "pimsy4", .level = 10, .hand = 7},
    {.name = "door5", .order = "fr_door5", .goingIn = "pimsy5", .level = 11, .hand = 5},
    {.name = "door6", .order = "fr_door6", .goingIn = "pimsy6", .level = 12, .hand = 8},
}};

}  // namespace duskmoor
