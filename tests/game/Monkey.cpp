/*
 * Plays at random on behalf of the tests: act rolls a number and turns it into a press, a stroke,
 * a wait, or a change of the application's state. Both public methods repeat it until enough
 * events have been counted. Waits do not count, so game time passes between events at no cost.
 */
#include "Monkey.h"

namespace duskmoor {
namespace {

// A puppet counts once, not once for each of its parts.
void collectPressable(const Clip& parent, std::vector<const Clip*>& found) {
  for (const auto& clip : parent.children()) {
    if (!clip->visible()) continue;
    if (!clip->name().empty() && clip->takesPresses()) found.push_back(clip.get());
    if (clip->childrenTakePresses()) collectPressable(*clip, found);
  }
}

}  // namespace

void Monkey::meddle(int events) {
  const int level = player_.state().currentLevel;
  // The limit is set on the running total. A last stroke can overshoot it, as it counts up to 14
  // events at once.
  for (const long end = events_ + events; events_ < end && player_.state().currentLevel == level;) act(false);
}

void Monkey::rampage(int events) {
  for (const long end = events_ + events; events_ < end;) act(true);
}

// Rolls run from 1 to 1000, so 400 in 1000 press a clip, 200 press anywhere, 50 stroke and 290
// wait. The back key takes 40, but only during a pause, where it resumes the level; otherwise just
// roll 1000 uses it, if leaving is allowed.
void Monkey::act(bool mayLeave) {
  const int roll = upTo(1000);
  if (roll <= 400) return press(onSomething());
  if (roll <= 600) return press(anywhere());
  if (roll <= 650) return stroke(onSomething());
  if (roll <= 940) return player_.tick(upTo(roll <= 900 ? 3 : 25));

  if (roll <= 945) {
    player_.deactivate();
  } else if (roll <= 960) {
    player_.activate();
  } else if (isPaused() || (mayLeave && roll == 1000)) {
    player_.back();
  } else {
    return;
  }
  ++events_;
}

bool Monkey::isPaused() const {
  return player_.screen() == "level" && player_.state().Paused;
}

void Monkey::press(Point point) {
  player_.tap(point);
  events_ += 2;
}

void Monkey::stroke(Point point) {
  player_.stage().pointerDown(point);
  for (int moves = upTo(12); moves > 0; --moves, ++events_) {
    point = point + Point{random_.next() * 20 - 10, random_.next() * 20 - 10};
    player_.hover(point);
    if (upTo(4) == 1) player_.tick();
  }
  player_.stage().pointerUp(point);
  events_ += 2;
}

// Also a little off the stage, where a dragged mouse can get.
Point Monkey::anywhere() {
  return {random_.next() * 840 - 20, random_.next() * 520 - 20};
}

Point Monkey::onSomething() {
  std::vector<const Clip*> clips;
  collectPressable(*player_.stage().root(), clips);
  const auto box = clips.empty() ? std::nullopt : clips[random_.index(clips.size())]->bounds();
  // A clip without bounds, or with its centre off the stage, gives way to a random point.
  return box && Duskmoor::area.contains(box->centre()) ? box->centre() : anywhere();
}

}  // namespace duskmoor
