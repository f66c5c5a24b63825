#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/rooms/Room.h"
#include "support/Player.h"

namespace duskmoor {

class RoomPlayer;

// How a child serves one order: a press, a press and a drop, a rub, or whatever `play` does.
struct Move {
  SlotId asker;
  std::string_view order;
  std::string_view press;
  std::string_view dropOn;
  bool rub = false;
  std::function<void(RoomPlayer&)> play;
};

// All that there is to do in a room. The moves are made as their orders open, so one table serves every branch.
struct Walkthrough {
  int level = 0;
  std::vector<Move> moves;
  std::vector<std::string_view> decoys;     // props for a clumsy child to drop in the wrong place
  std::vector<SoundId> mayLoop;             // loops that rightly sound while an order opens
  int dawdle = 62;                          // ticks that a clumsy child waits at each order
  double edgeMargin = 0;                    // that what is pressed, and the ring on it, keep from the screen's edges
  std::function<void(RoomPlayer&)> tidyUp;  // finishes what someone else left half done
};

enum class Manner {
  careful,
  clumsy,       // keeps everyone waiting, drops things in the wrong place, and pauses in mid-animation
  meddledWith,  // takes turns with someone who leaves moods and their sounds in any state
};

// Plays the running room by its walkthrough. On the way it checks that a small finger can hit every target, that
// every bubble is on the screen and that no loop is left sounding.
//
// If DUSKMOOR_SHOTS names a folder, a picture of every order, carry and animation is written there.
class RoomPlayer {
 public:
  static constexpr double fingerSize = 56;

  RoomPlayer(Player& player, Walkthrough walkthrough, Manner manner = Manner::careful);

  // Serves every order before that one, and waits for it to open.
  void playUntil(SlotId asker, std::string_view order);
  // Waits for the next order, or the level-up panel.
  bool hasNextMove() { return waitForMove() != nullptr; }
  // Waits for the next order and serves it.
  void playMove();
  // Until the level-up panel has come to rest.
  void playToLevelUp();
  // And presses its next button.
  void finish();

  // Resumes the game and gets rid of whatever someone else left on the pointer.
  void tidyUp();

  // Such as "L wantLolly", in the order played.
  const std::vector<std::string>& served() const { return served_; }
  int score() const;
  // The carry clip on the pointer or flying home, or null.
  const Clip* carried() const { return room().dragObject(); }

  // For a move's own `play`.
  Player& player() const { return player_; }
  void tick(int count = 1);
  void press(std::string_view path);
  void dropOn(std::string_view path);
  void rub(std::string_view path, const std::function<bool()>& enough);
  // Puts down what is carried where nobody wants it, and waits for a prop to fly home.
  void dropWrongly(std::string_view avoid = {});

 private:
  Room& room() const { return player_.level<Room>(); }
  bool isOver() const;
  const Move* waitForMove();
  void make(const Move& move);
  void fumble(const Move& move);
  void pauseForAWhile();

  void checkOpening(const Move& move);
  void checkTarget(std::string_view path) const;
  void checkMargin(std::string_view path) const;
  void watchAnimations();
  void shoot(const std::string& what);

  Player& player_;
  Walkthrough walkthrough_;
  Manner manner_;
  std::vector<std::string> served_;

  std::filesystem::path shotFolder_;
  int shots_ = 0;
  std::map<std::string, int> frames_;  // of the room's children, when last looked at
  std::string dueShot_;
  int ticksToShot_ = 0;
};

// Whoever is pressed for an order, one or a group, and the area that takes the press.
struct PressArea {
  SlotId asker;
  std::string_view order;
  std::string_view area;
  std::vector<std::string_view> figures;
};

// Plays to each order in turn and checks that its area takes in all of every figure drawn, so that a press anywhere
// a child sees them counts; `alsoCheck` looks at each area further.
void expectAreasTakeTheFigures(RoomPlayer& room, const std::vector<PressArea>& areas,
                               const std::function<void(const Rect& area)>& alsoCheck = {});

}  // namespace duskmoor
