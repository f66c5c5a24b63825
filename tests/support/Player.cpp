/*
 * Sends a headless game pointer, key and activation events and reads the outcome back from the
 * stage. Those actions and the ticks run inside perform, which turns an exception or a reported
 * error into fail, while the waits alternate a condition with a tick until the condition holds. A
 * press by path goes to the point that spot finds, and fails with a reason if there is none. note
 * keeps the latest steps for fail to print, so it is called before the action that it names.
 */
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "drive/Spot.h"
#include "sound/SoundTable.h"

namespace duskmoor {
namespace {

std::string inQuotes(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace

void Player::startGame() {
  perform([&] { game_.startGame(); });
}

void Player::openLevel(int level) {
  note("open level " + std::to_string(level));
  perform([&] { game_.openLevel(level); });
}

// Time

void Player::tick(int count) {
  // One perform for each tick, so that a failure is told at the tick where it arose. A count of
  // zero or less does nothing.
  for (; count > 0; --count) perform([&] { game_.tick(); });
}

int Player::waitUntil(std::string_view what, const std::function<bool()>& done, int limit) {
  int ticks = 0;
  // The condition is tested before the first tick, so the result is 0 if it holds already. With a
  // limit of 2 it is tested after 0, 1 and 2 ticks, and only then does the wait fail.
  for (; !done(); ++ticks) {
    if (ticks >= limit) fail("gave up waiting for " + std::string(what) + " after " + std::to_string(limit) + " ticks");
    tick();
  }
  return ticks;
}

int Player::waitForLabel(std::string_view path, std::string_view label, int limit) {
  // A missing clip means "not yet" here, where label() would fail.
  const auto reached = [&] { return find(path) != nullptr && find(path)->currentLabel() == label; };
  return waitUntil(inQuotes(path) + " to show " + inQuotes(label), reached, limit);
}

int Player::waitForScreen(std::string_view screen, int limit) {
  const auto reached = [&] { return game_.screen() == screen; };
  return waitUntil("the screen " + inQuotes(screen), reached, limit);
}

int Player::waitForSpot(std::string_view path, int limit) {
  const auto reached = [&] { return canPress(path); };
  return waitUntil(inQuotes(path) + " to take presses", reached, limit);
}

// Input

void Player::tap(std::string_view path) {
  note("tap " + std::string(path));
  tap(spot(path));
}

void Player::tap(Point point) {
  perform([&] { stage().pointerDown(point); });
  perform([&] { stage().pointerUp(point); });
}

void Player::hover(std::string_view path) {
  hover(spot(path));
}

void Player::hover(Point point) {
  perform([&] { stage().pointerMove(point); });
}

void Player::stroke(std::string_view path, int ticks) {
  note("stroke " + std::string(path));
  Point point = spot(path);
  perform([&] { stage().pointerDown(point); });
  for (; ticks > 0; --ticks) {
    if (canPress(path)) point = spot(path);  // it may move, or be gone once it has had enough
    // Two moves, so that the pointer travels even if the clip stands still: from 100, 50 to 101,
    // 50 and back, then a tick.
    hover(point + Point{1, 0});
    hover(point);
    tick();
  }
  perform([&] { stage().pointerUp(point); });
}

void Player::dropOn(std::string_view path) {
  note("drop on " + std::string(path));
  // Only the part on the stage counts. If the stage starts at 0, bounds from -40 to 60 are cut to
  // 0 to 60, and the drop lands at 30 instead of 10.
  const Rect target = clip(path).bounds().value_or(Rect{}).intersected(stage().area());
  if (target.empty()) fail("cannot drop on " + inQuotes(path) + ": it shows nothing on the screen");
  tap(target.centre());
}

void Player::carry(std::string_view pick, std::string_view target) {
  tap(pick);
  dropOn(target);
}

void Player::back() {
  note("back");
  perform([&] { stage().keyDown(KeyCode::back); });
}

void Player::deactivate() {
  note("deactivate");
  perform([&] { stage().deactivate(); });
}

void Player::activate() {
  note("activate");
  perform([&] { stage().activate(); });
}

// Looking

Clip& Player::clip(std::string_view path) const {
  Clip* clip = find(path);
  if (clip == nullptr) fail("there is no " + inQuotes(path) + " on the stage");
  return *clip;
}

bool Player::shows(std::string_view path) const {
  const Clip* clip = find(path);
  if (clip == nullptr || !clip->bounds()) return false;
  while (clip != nullptr && clip->visible()) clip = clip->parent();
  // Null means that the walk went past the root and found every clip on the way visible; a hidden
  // one stops it early.
  return clip == nullptr;
}

bool Player::canPress(std::string_view path) const {
  const Clip* clip = find(path);
  return clip != nullptr && findSpot(*clip).has_value();
}

Point Player::spot(std::string_view path) const {
  const Clip& wanted = clip(path);
  if (const auto spot = findSpot(wanted)) return *spot;

  std::string reason = "it shows nothing";
  if (const auto bounds = wanted.bounds()) {
    const Clip* instead = wanted.stage().clipAt(bounds->centre());
    reason = "a press on its centre reaches " + (instead != nullptr ? instead->path() : "nothing");
  }
  fail("cannot press " + wanted.path() + " (at " + inQuotes(wanted.currentLabel()) + "): " + reason);
}

// Listening

const std::vector<std::string>& Player::started() {
  std::ranges::move(game_.audio().takeStarted(), std::back_inserter(started_));
  return started_;
}

void Player::forgetSounds() {
  // Sounds not yet fetched must go too, or the next started() would bring them back.
  game_.audio().takeStarted();
  started_.clear();
}

int Player::timesStarted(SoundId id) {
  // Counts by library sound, so ids that share one are counted together.
  return static_cast<int>(std::ranges::count(started(), soundTable.at(id).librarySound));
}

void Player::expectTimesStarted(int times, std::initializer_list<SoundId> ids) {
  for (const SoundId id : ids) EXPECT_EQ(timesStarted(id), times) << soundTable.at(id).librarySound;
}

bool Player::isPlaying(SoundId id) {
  return playing().contains(std::string(soundTable.at(id).librarySound));
}

bool Player::isPlaying(MusicId id) {
  return playing().contains(std::string(musicTable.at(id).librarySound));
}

std::vector<std::string> Player::loops() {
  std::vector<std::string> loops;
  for (const auto& entry : soundTable) {
    if (entry.loops && isPlaying(entry.id)) loops.emplace_back(entry.librarySound);
  }
  return loops;
}

// Behind the scenes

Duskmoor& Player::document() const {
  if (game_.document() == nullptr) fail("the game has not started");
  return *game_.document();
}

void Player::fail(const std::string& problem) const {
  std::ostringstream message;
  message << problem << "\n  at tick " << game_.launcher().stage().ticks() << " on the screen " << game_.screen();
  for (const std::string& step : steps_) message << "\n  " << step;
  throw std::runtime_error(message.str());
}

void Player::note(const std::string& step) {
  constexpr std::size_t stepsTold = 6;
  // When a seventh step comes, the oldest of the six makes way.
  if (steps_.size() == stepsTold) steps_.erase(steps_.begin());
  steps_.push_back("tick " + std::to_string(stage().ticks()) + ": " + step);
}

void Player::perform(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    fail(error.what());
  }
  // Outside the try, so that the exception from fail is not caught and wrapped a second time.
  if (!system().errors.empty()) fail("the game reported: " + system().errors.front());
}

}  // namespace duskmoor
