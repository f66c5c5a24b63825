#pragma once

#include <array>
#include <string>
#include <vector>

namespace duskmoor {

// Level numbers. The six rooms run from `firstRoom` to `lastRoom`, in the order of their doors.
inline constexpr int noLevel = 1;
inline constexpr int firstRoom = 7;
inline constexpr int lastRoom = 12;
inline constexpr int hallwayLevel = 13;

struct ScoreRecord {
  int score = 0;
  int bonus = 0;
  int total = 0;

  bool operator==(const ScoreRecord&) const = default;
};

// What the screens and levels of one running game share. The document owns it.
struct SharedState {
  int currentLevel = 9;
  bool Paused = false;
  bool startPause = true;  // pausing is allowed
  bool isLevelUp = false;  // a room's level-up panel shows
  bool _back1 = false;     // the back key has left a level, which must now keep quiet

  // These start over on each welcome screen.
  std::array<ScoreRecord, lastRoom + 1> scoreArr{};  // by level
  int star = 0;                                      // rank of the last room finished; 1 is the best
  int starCount = 0;
  std::vector<std::string> doorArr;   // doors still to visit, apart from the last
  std::vector<std::string> doorArr1;  // doors drawn so far
  bool openDoor = false;              // the hallway has played its opening scene

  // These last for the whole run.
  bool musicOff = false;
  bool soundOff = false;
  bool isOutGoingLinks = true;

  ScoreRecord& currentScore() { return scoreArr.at(static_cast<std::size_t>(currentLevel)); }
};

}  // namespace duskmoor
