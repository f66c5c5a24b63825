/*
 * Scripts the room of level 12 as a table of moves, each with an asker, an order and one or two
 * clip names. Cookies do not fit that form, since their eater is read from the hint hand during
 * play, so the last entry hands over to a function. It presses the cookies, looks up the hand's
 * frame and drops on the pose it finds.
 */
#pragma once

#include <map>

#include "support/RoomPlayer.h"

namespace duskmoor {

// The hint hand tells who is due for the next cookie. Returns that child's pose.
inline std::string_view handOutCookie(RoomPlayer& room) {
  const std::map<int, std::string_view> pointedAt{{17, "jas4"}, {18, "pimsy4"}, {19, "liam4"}, {20, "akito4"}};
  room.press("cookies");
  // Read between the press and the drop. Frame 18 gives pimsy4, and a frame outside 17 to 20 makes
  // at() throw rather than pick an eater.
  const std::string_view eater = pointedAt.at(room.player().clip("hand1").currentFrame());
  room.dropOn(eater);
  // The view refers to a string literal, so it outlives the local map.
  return eater;
}

inline Walkthrough photosWalkthrough() {
  // Order names recur between askers, as wantProp does for all four, so a move is told apart by
  // asker and order together.
  return {
      .level = 12,
      .moves =
          {
              {L, "clickLiam", "liam1"},
              {L, "pickMe", "liam1", "hitBoardL"},
              {A, "pickMe", "akito1", "hitBoardA"},
              {J, "pickMe", "jas1", "hitBoardJ"},
              {P, "pickMe", "pimsy1", "hitBoardP"},
              {P, "takePhoto", "camera"},
              {P, "comeAhead", "hitBoard", "hitBoard"},
              {P, "fallCurtain", "hitCurtain"},
              {A, "wantProp", "prop1", "akito3"},
              {L, "wantProp", "prop2", "liam3"},
              {J, "wantProp", "prop3", "jas3"},
              {P, "wantProp", "prop4", "pimsy3"},
              {P, "takePhoto1", "camera"},
              {P, "wannaGo", "hitBoard", "hitTable"},
              {P, "wantPhoto", "photoMc", "pimsy4"},
              {P, "takeColag", "colag", "hitColag"},
              {P, "wantGlue", "glue1", "pimsy4"},
              {P, "stickPhotos", "pimsy4"},
              {J, "stickColag", "colag1", "jas4"},
              {J, "takeMeFront", "jas7", "hitJasTable"},
              {P, "openCurtain", "curtain"},
              {P, "pickUs", "hitTable", "hitBowGame"},
              {J, "pickMe1", "jas5", "hitBow"},
              {J, "wantBand", "band", "jas6"},
              {J, "pickMe3", "jas6", "hitJasNew"},
              {L, "pickMe1", "liam5", "hitBow"},
              {L, "wantBand", "band", "liam6"},
              {L, "pickMe3", "liam6", "hitLiamNew"},
              {A, "pickMe1", "akito5", "hitBow"},
              {A, "wantBand", "band", "akito6"},
              {A, "pickMe3", "akito6", "hitAkitoNew"},
              {P, "pickMe1", "pimsy5", "hitBow"},
              {P, "wantBand", "band", "pimsy6"},
              {P, "pickMe3", "pimsy6", "hitPimsyNew"},
              {P, "pickUs1", "hitBowGame", "hitTable"},
              {P, "dropCookies", "hitCookies", "hitCookies1"},
              {.asker = P, .order = "giveCookies", .play = handOutCookie},
          },
      .decoys = {"pop1", "prop2", "colag", "glue1"},
      .edgeMargin = 10,
  };
}

}  // namespace duskmoor
