#pragma once

#include <map>
#include <string_view>

#include "support/RoomPlayer.h"

namespace duskmoor {

// The pose that the hint hand points at while a cookie is carried.
inline std::string_view cookieEater(const Player& player) {
  const std::map<int, std::string_view> eaters{{6, "liam3"}, {7, "jas3"}, {8, "pimsy3"}, {9, "akito1"}, {22, "mam3"}};
  return eaters.at(player.clip("hand1").currentFrame());
}

inline void giveCookie(RoomPlayer& room) {
  room.press("hitCookies");
  room.dropOn(cookieEater(room.player()));
}

inline Walkthrough mummyWalkthrough() {
  return {
      .level = 11,
      .moves =
          {
              {A, "pickMe", "akito2", "hitAkito"},
              {J, "wantCamera", "camera", "jas6"},
              {L, "pickMe", "liam4", "hitLiam2"},
              {A, "pickMe1", "akito3", "hitAkito1"},
              {P, "fr_openDoor", "pimsy2"},
              {J, "pickMe", "jas6", "hitLiam1"},
              {A, "wantCam", "camera", "akito1"},
              {M, "pickMe", "mam4", "hitMam"},
              {P, "pickUs", "hitPimsy1", "hitFloor"},
              {.asker = M, .order = "giveCookies", .play = giveCookie},
              {M, "playMusic", "musicPlayer"},
          },
      .decoys = {"camera"},
      // The next cookie is wanted while Pimsy still eats hers.
      .mayLoop = {SOUND_EAT},
      .dawdle = 130,
      .edgeMargin = 10,
  };
}

}  // namespace duskmoor
