/*
 * Turns ticks into seconds, keeps the time text in step, and works out the bonus and the star from
 * the seconds left.
 */
#include "levels/rooms/LevelClock.h"

#include <string>

namespace duskmoor {
namespace {

constexpr int pointsASecond = 5;
constexpr int secondsForSecondStar = 30;
constexpr int secondsForThirdStar = 15;

std::string twoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

LevelClock::LevelClock(Clip& txtTime, int seconds) : txtTime_(txtTime), levelTime_(seconds) {
  getGameTime();
}

void LevelClock::tick() {
  // Nothing is counted after 0, so the time never goes negative.
  if (hasRunOut() || ++tempTime_ < ticksASecond) return;
  tempTime_ = 0;
  --levelTime_;
  getGameTime();
}

int LevelClock::bonusScore() const {
  return levelTime_ * pointsASecond;
}

int LevelClock::calculateStar() const {
  // 31 seconds left give 1, 30 or 16 give 2, and 15 give 3.
  if (levelTime_ > secondsForSecondStar) return 1;
  return levelTime_ > secondsForThirdStar ? 2 : 3;
}

void LevelClock::getGameTime() {
  txtTime_.setText(twoDigits(levelTime_ / 60) + ":" + twoDigits(levelTime_ % 60));
}

}  // namespace duskmoor
