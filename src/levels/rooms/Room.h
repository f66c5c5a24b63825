#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ClipScripts.h"
#include "frame/HoverSound.h"
#include "frame/Step_Duskmoor.h"
#include "levels/Hands.h"
#include "levels/OrderBubble.h"
#include "levels/Sequencer.h"
#include "levels/rooms/LevelClock.h"
#include "levels/rooms/RoomValues.h"
#include "levels/rooms/ScoreBar.h"
#include "levels/rooms/Wish.h"
#include "runtime/Stage.h"

namespace duskmoor {

// The mechanics of all six rooms. A room adds its values, its clip scripts and its story, told in the protected
// verbs below; docs/rooms.md shows how.
class Room : public Step_Duskmoor {
 public:
  void init() final;
  void onEnter() final;
  void onDown(const PointerEvent& event) final;
  void onMove(const PointerEvent& event) final;
  void onOut(const PointerEvent& event) final { hoverSound_.onOut(event); }

  // Whether the order has been shown and waits to be served.
  bool isOpen(SlotId asker, std::string_view order) const;
  // The carry clip on the pointer or flying home, or null.
  const Clip* dragObject() const { return hands_.dragObject(); }

 protected:
  using Names = std::initializer_list<std::string_view>;

  struct Slot {
    Character character;
    OrderBubble bubble;
    Mood mood;
    Clip* pose = nullptr;  // the one that takes orders; null during a carry
    std::string nextAction;
    bool byHand = false;  // the order has no bubble to wait for
    Speech speech;
  };

  struct Line {
    std::string_view talk;
    int talkCnt = 1;
  };

  // What is left out stays as it is.
  struct BubblePlace {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
  };

  Room(Duskmoor& document, RoomValues values);

  // Sets the scene and starts the story.
  virtual void setScreen() = 0;
  // For presses and strokes that no wish describes. A press comes here when it has picked nothing up.
  virtual void onPress(std::string_view /*name*/) {}
  virtual void onStroke(const PointerEvent& /*event*/) {}

  Slot& slot(SlotId id) { return slots_.at(id); }
  Hands& hands() { return hands_; }

  // Wishes. Serving one closes its order, calms the asker, hides the hint hand and scores; then the story goes on.
  // One that names a clip or a frame which the room lacks throws std::logic_error as soon as it is made.

  // Press `pick`.
  void tap(Wish wish, Beat then);
  // Press `pick` to lift `who`, then `dropOn`.
  void carry(Wish wish, Beat then);
  // Bring the prop `pick` to `dropOn`.
  void give(Wish wish, Beat then);
  // Press `pick` for an item that `shows` on the pointer and stays there until it is brought to `dropOn`.
  void fetch(Wish wish, Beat then);
  // Make `moves` pointer moves over `pick`.
  void rub(Wish wish, Beat then);

  // Clip scripts, and beats to give them

  ClipScript on(std::string_view clip, Frame state) { return {*this, child(clip), state}; }
  ClipScript on(std::string_view clip) { return {*this, child(clip)}; }
  Speech& speech(SlotId who) { return slot(who).speech; }
  Beat plays(std::string_view key);
  // Only while `who` speaks that line.
  Beat playsFor(SlotId who, std::string_view talk, std::string_view key);
  Beat stops(SoundId sound);
  Beat poses(std::string_view clip, Frame frame);
  Beat poses(Names clips, Frame frame);
  Beat shows(Names clips);
  Beat hides(Names clips);
  Beat endsTalk(SlotId who);

  // The scene

  void pose(std::string_view clip, Frame frame) { child(clip).gotoAndStop(frame); }
  void pose(Names clips, Frame frame);
  void pose(SlotId who, Frame frame) { slot(who).pose->gotoAndStop(frame); }
  // Makes a pose the character's current one.
  void enter(SlotId who, std::string_view clip, Frame frame = "normal");
  // Poses that show nothing and take no presses.
  void blank(Names clips);
  void show(Names clips);
  void hide(Names clips);

  void playEffects(std::string_view key) { effects_.playEffects(key); }
  void playEffects(Names keys);
  void stopSound(SoundId sound) { effects_.stopSound(sound); }

  // The story

  void after(int ticks, Beat beat) { sequencer_.after(ticks, std::move(beat)); }
  // Sends the current pose to its talking animation.
  void talk(SlotId who, std::string_view label, Line line, Beat then = {});
  // Plays the sounds for a moment, stops them, and goes on.
  void laugh(Names keys, Beat then);
  // The last laugh, which the clock cannot cut short. The level-up panel follows.
  void closingLaugh(Names keys);

  void placeBubble(SlotId who, BubblePlace place);
  void order(SlotId who, std::string_view id);
  // Opens at once, with no bubble.
  void orderByHand(SlotId who, std::string_view id);
  // A bubble that asks for nothing.
  void think(SlotId who, std::string_view thought);
  // Closes the bubble and calms the character.
  void closeOrder(SlotId who);
  // Puts an item on the pointer, until `hands().removeDragObject()`.
  void hold(Frame item);
  void updateScoreBar(std::optional<int> barFrame = {});

  bool canPick = true;

 private:
  enum class Gesture { tap, carry, give, fetch, rub };

  struct Row {
    Gesture gesture;
    Wish wish;
    Beat then;
  };

  struct Laugh {
    std::vector<std::string_view> keys;
    Beat then;
    int happyCnt = 0;
  };

  void addSlot(const Character& character);
  void pressPause();
  void pressNext();
  void tickLaugh();
  void timeOut();
  void showLevelUp();
  void gameOver(int n);

  void addProp(const Prop& prop);
  void addRow(Gesture gesture, Wish wish, Beat then);
  bool isOpen(const Row& row) const;
  const Row* findOpenRow(Gesture gesture, const Clip& picked) const;
  void actHint(SlotId who);
  void offer(const Row& row);
  void guide(const Row& row);
  void withdrawHint(const Row& row);
  void serve(const Row& row);
  void switchOffPick(const Row& row);
  void switchOff(std::string_view clip);

  bool takesDrop(const Row& row, Point position) const;
  void drop(Point position);
  void keepPawOffFaces();
  bool pick(Clip& pressed);
  void startCarry(const Row& row);
  bool attachDragObject(Clip& pressed);
  void setTweenValue();
  void onMotionFinish();
  void rubOver(const Clip& clip);

  RoomValues values_;
  Effects effects_;
  Hands hands_;
  Sequencer sequencer_;
  ScoreBar scoreBar_;
  LevelClock clock_;
  HoverSound hoverSound_;
  Clip& scoreText_;
  Clip& levelUp_;
  std::map<SlotId, Slot> slots_;
  std::list<Row> rows_;

  const Row* heldFor_ = nullptr;        // the wish for which a character or an item is carried
  const Prop* targetObject_ = nullptr;  // the prop that is carried
  std::shared_ptr<Tween> flyBack_;
  int rubMoves_ = 0;
  std::optional<Laugh> laugh_;

  int gameScore_ = 0;
  bool endFlag_ = false;  // the closing laugh has begun
  bool endGame_ = false;  // the level-up panel has come, or the time has run out
};

}  // namespace duskmoor
