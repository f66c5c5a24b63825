#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "levels/rooms/RoomValues.h"

namespace duskmoor::photos {

// Where the children go, in the order of the story.
enum class Place : std::size_t { start, board, curtain, table, line, bowSpot };

// A hit area, and the frame on which the hint hand points at it.
struct Spot {
  std::string_view area;
  int hand;
};

// All four children do much the same in this room; this is where they differ.
struct Child {
  SlotId slot;
  std::array<std::string_view, 6> poses;
  std::string_view laugh;  // effect keys
  std::string_view tense;
  std::string_view prop;
  Spot onBoard;
  Spot inLine;
  int startHand;  // frames of the hint hand
  int cookieHand;
  int bowFrame;  // of `applyBow`

  constexpr std::string_view at(Place place) const { return poses.at(static_cast<std::size_t>(place)); }
};

inline constexpr Child pimsy{
    .slot = P,
    .poses = {"pimsy1", "pimsy2", "pimsy3", "pimsy4", "pimsy5", "pimsy6"},
    .laugh = "laugh",
    .tense = "tense",
    .prop = "prop4",
    .onBoard = {"hitBoardP", 5},
    .inLine = {"hitPimsyNew", 34},
    .startHand = 9,
    .cookieHand = 18,
    .bowFrame = 2,
};

inline constexpr Child jasmine{
    .slot = J,
    .poses = {"jas1", "jas2", "jas3", "jas4", "jas5", "jas6"},
    .laugh = "laughJS",
    .tense = "tenseJS",
    .prop = "prop3",
    .onBoard = {"hitBoardJ", 4},
    .inLine = {"hitJasNew", 31},
    .startHand = 6,
    .cookieHand = 17,
    .bowFrame = 3,
};

inline constexpr Child liam{
    .slot = L,
    .poses = {"liam1", "liam2", "liam3", "liam4", "liam5", "liam6"},
    .laugh = "laughL",
    .tense = "tenseL",
    .prop = "prop2",
    .onBoard = {"hitBoardL", 2},
    .inLine = {"hitLiamNew", 32},
    .startHand = 7,
    .cookieHand = 19,
    .bowFrame = 5,
};

inline constexpr Child akito{
    .slot = A,
    .poses = {"akito1", "akito2", "akito3", "akito4", "akito5", "akito6"},
    .laugh = "laughA",
    .tense = "tenseA",
    .prop = "prop1",
    .onBoard = {"hitBoardA", 3},
    .inLine = {"hitAkitoNew", 33},
    .startHand = 8,
    .cookieHand = 20,
    .bowFrame = 4,
};

inline constexpr std::array everyone{&pimsy, &jasmine, &liam, &akito};

}  // namespace duskmoor::photos
