#pragma once

#include <string>
#include <string_view>

#include "frame/Step_Duskmoor.h"
#include "levels/Effects.h"
#include "levels/Hands.h"
#include "levels/Mood.h"
#include "levels/OrderBubble.h"
#include "levels/Sequencer.h"
#include "levels/hallway/Doors.h"

namespace duskmoor {

// The hallway of six doors. On each visit Pimsy asks for one door and is carried through it; on the first, the teacher
// comes knocking before that. It has no clock and no score, and a wrong press costs nothing.
class Step13_Duskmoor : public Step_Duskmoor {
 public:
  explicit Step13_Duskmoor(Duskmoor& document);

  void init() override;
  void onDown(const PointerEvent& event) override;
  void onEnter() override;

 private:
  static constexpr double offStage = -500;

  void setScreen();
  void pause();
  void drop(Point point);
  void pick(std::string_view str);
  bool carrying(std::string_view carryClip) const;

  void pose(std::string_view who, Frame frame) { child(who).gotoAndStop(frame); }
  void playEffects(std::string_view key) { effects_.playEffects(key); }
  Beat effect(std::string_view key);

  void order(std::string action);
  void actHint();
  bool asksFor(std::string_view action) const { return nextAction_ == action && bubble_.canAct(); }
  void serve();

  // OpeningScene.cpp
  void scriptOpeningScene();
  void startOpeningScene();
  void lookAround();
  void askWhoKnocks();
  void answerKnock();
  void teacherComes();
  void teacherCame();
  void pimsyTalkDone();
  void mamTalkDone();
  void okDone();
  void pickTeacher();
  void dropTeacher();
  void teacherGone();
  void doorClosed();

  // DoorSeries.cpp
  void scriptDoors();
  void decideOrder();
  void openDoor(const Door& door);
  void pickPimsy();
  void dropPimsy();
  void pimsyGone();
  void leave();

  Clip& pimsy_;
  Effects effects_;
  OrderBubble bubble_;
  Mood mood_;
  Hands hands_;
  Sequencer sequencer_;

  std::string nextAction_;      // Pimsy's order
  std::string nextAction1_;     // the teacher's, which has no bubble
  const Door* door_ = nullptr;  // the one opened for Pimsy
  bool canPick_ = true;
};

}  // namespace duskmoor
