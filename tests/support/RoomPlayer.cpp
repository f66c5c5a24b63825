/*
 * Plays a room by a table of moves. waitForMove ticks until the room has one of the table's orders
 * open, and make serves it, confirms that it was served and records it; playUntil, playMove and
 * playToLevelUp repeat that pair. The room decides what comes next, and the table's order matters
 * only when several orders are open at once. Checks of layout and sound are expectations that let
 * play go on, whereas a story that cannot continue throws through Player::fail. Time mostly passes
 * through this class's own tick, which also watches for animations to picture.
 */
#include "support/RoomPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "sound/SoundTable.h"

namespace duskmoor {
namespace {

// The brackets make a string of the right-hand side first; a char added to a bare literal would
// only move its pointer.
std::string nameOf(const Move& move) {
  return static_cast<char>(move.asker) + (" " + std::string(move.order));
}

std::string describe(const Rect& box) {
  std::ostringstream text;
  text << box.width() << " x " << box.height() << " at " << box.left << ", " << box.top;
  return text.str();
}

bool isInside(const Rect& box, const Rect& screen) {
  return box.intersected(screen) == box;
}

// A clip that runs by itself changes frame all the time and would claim a picture again and again,
// so only clips at a standstill count. The "D" prefix also leaves out the carried "Dobject".
bool isStoryClip(const Clip& clip) {
  const std::string& name = clip.name();
  return !name.empty() && !clip.isPlaying() && !name.starts_with("bubble") && !name.starts_with("D") && name != "hand1";
}

}  // namespace

RoomPlayer::RoomPlayer(Player& player, Walkthrough walkthrough, Manner manner)
    : player_(player), walkthrough_(std::move(walkthrough)), manner_(manner) {
  // A room that is already running is taken over as it stands. The screen is asked first, because
  // state() fails before the game has started.
  if (player_.screen() != "level" || player_.state().currentLevel != walkthrough_.level) {
    player_.openLevel(walkthrough_.level);
  }
  if (const char* folder = std::getenv("DUSKMOOR_SHOTS")) {
    shotFolder_ = folder;
    std::filesystem::create_directories(shotFolder_);
  }
}

// Playing

void RoomPlayer::playUntil(SlotId asker, std::string_view order) {
  while (const Move* move = waitForMove()) {
    if (move->asker == asker && move->order == order) return;
    make(*move);
  }
  // Play only goes forward, so asking for an order that was served earlier, and does not open
  // again, plays out the room and ends here.
  player_.fail("the room ended without the order " + std::string(order));
}

void RoomPlayer::playMove() {
  const Move* move = waitForMove();
  if (move == nullptr) player_.fail("the room has no order left");
  make(*move);
}

void RoomPlayer::playToLevelUp() {
  while (const Move* move = waitForMove()) make(*move);
  EXPECT_EQ(player_.loops(), std::vector<std::string>{}) << "at the level-up panel";
  checkTarget("btnNext");
  shoot("level up");
}

void RoomPlayer::finish() {
  playToLevelUp();
  player_.tap("btnNext");
}

void RoomPlayer::tidyUp() {
  constexpr int step = 28;
  constexpr int columns = 800 / step;
  constexpr int belowButtons = 70;
  // 410 / 28 gives 14, and one more makes 15 rows of 28 points, 420 in all. The last row lies at
  // 70 + 14 * 28 = 462, still within the 480.
  constexpr int points = columns * ((480 - belowButtons) / step + 1);
  if (player_.state().Paused) player_.back();
  // Tries the whole floor, until it finds where the thing belongs.
  for (int point = 0; point < points && carried() != nullptr; ++point) {
    const int row = point / columns;
    player_.tap(Point{step * (point % columns + 0.5), belowButtons + 1.0 * step * row});
    // Time passes only after the first two taps of a row, 10 ticks a row and at most 150 for the
    // floor.
    if (point % columns < 2) tick(5);
  }
  if (walkthrough_.tidyUp) walkthrough_.tidyUp(*this);
}

int RoomPlayer::score() const {
  return std::stoi(player_.clip("scoreText").text());
}

bool RoomPlayer::isOver() const {
  const Clip& panel = room().child("levelUp");
  return panel.currentFrame() == panel.totalFrames();
}

const Move* RoomPlayer::waitForMove() {
  // A different moment of the story each time.
  const int pauseAt = 3 + static_cast<int>(served_.size() * 7 % 30);
  for (int waited = 0; !isOver(); ++waited) {
    for (const Move& move : walkthrough_.moves) {
      // The first open row wins. The pointer leads into walkthrough_.moves, so that table must not
      // change while a move is in use.
      if (room().isOpen(move.asker, move.order)) return &move;
    }
    if (waited > Player::patience) player_.fail("the story is stuck: no order opens");
    // With no order served the pause comes at 3, after one at 10, after five at 3 + 35 % 30 = 8.
    // An order that opens sooner is served without a pause.
    if (manner_ == Manner::clumsy && waited == pauseAt) pauseForAWhile();
    tick();
  }
  return nullptr;
}

void RoomPlayer::make(const Move& move) {
  SCOPED_TRACE(nameOf(move));
  tick();
  if (manner_ != Manner::meddledWith) checkOpening(move);
  shoot("order " + nameOf(move));
  // Before the score is read, so that nothing that happens while fumbling can pass for serving the
  // order.
  if (manner_ == Manner::clumsy) fumble(move);

  const int scoreBefore = score();
  const auto isServed = [&] { return score() > scoreBefore || !room().isOpen(move.asker, move.order); };
  if (move.play) {
    move.play(*this);
  } else if (move.rub) {
    rub(move.press, isServed);
  } else {
    press(move.press);
    if (!move.dropOn.empty()) dropOn(move.dropOn);
  }
  tick();
  // Either a higher score or a closed order counts as served. Only a move with a drop must also
  // leave the pointer empty; a plain press may pick something up.
  if (!isServed() || (!move.dropOn.empty() && carried() != nullptr)) {
    player_.fail(nameOf(move) + " was not served, or left something on the pointer");
  }
  served_.push_back(nameOf(move));
}

void RoomPlayer::tick(int count) {
  for (; count > 0; --count) {
    player_.tick();
    if (!shotFolder_.empty()) watchAnimations();
  }
}

void RoomPlayer::press(std::string_view path) {
  player_.waitForSpot(path, 100);
  checkTarget(path);
  checkMargin(path);
  if (player_.shows("glint")) checkMargin("glint");
  player_.tap(path);
}

void RoomPlayer::dropOn(std::string_view path) {
  const Clip* held = carried();
  if (held == nullptr) player_.fail("nothing was picked up to drop on " + std::string(path));
  const bool isProp = held->name() == "Dobject";
  // A prop would fly home and leave nothing to drop, so only the others are dropped wrongly here;
  // fumble does it with props.
  if (manner_ == Manner::clumsy && !isProp) {
    dropWrongly(path);
    EXPECT_EQ(carried(), held) << "whoever is carried stays on the pointer";
  }
  player_.hover(Point{400, 130});
  tick(2);
  checkTarget(path);
  shoot("carry to " + std::string(path));
  player_.dropOn(path);
}

void RoomPlayer::rub(std::string_view path, const std::function<bool()>& enough) {
  player_.waitForSpot(path, 100);
  checkTarget(path);
  for (int strokes = 0; !enough(); ++strokes) {
    if (strokes == 200) player_.fail("rubbing " + std::string(path) + " leads nowhere");
    player_.stroke(path);
  }
}

// Clumsiness

void RoomPlayer::fumble(const Move& move) {
  tick(walkthrough_.dawdle);
  // Twice, to take the asker through every mood.
  for (int drops = 0; drops < 2 && carried() == nullptr; ++drops) {
    const auto& decoys = walkthrough_.decoys;
    const auto decoy = std::ranges::find_if(decoys, [&](std::string_view prop) { return player_.canPress(prop); });
    if (decoy == decoys.end()) return;
    player_.tap(*decoy);
    if (carried() == nullptr) return;
    dropWrongly(move.dropOn);
    EXPECT_EQ(carried(), nullptr) << *decoy << " flies home";
  }
}

void RoomPlayer::dropWrongly(std::string_view avoid) {
  constexpr int flyBackTicks = 9;
  const Point left{2, 478};
  const bool taken = !avoid.empty() && player_.clip(avoid).hitTestPoint(left);
  // The bottom left corner is used unless the clip to avoid takes it; then the bottom right one
  // is.
  player_.tap(taken ? Point{798, 478} : left);
  tick(flyBackTicks);
}

void RoomPlayer::pauseForAWhile() {
  if (!player_.canPress("btnPause")) return;
  player_.tap("btnPause");
  // If the button did not pause the game, back() would reach a running one.
  if (!player_.state().Paused) return;
  player_.tick(40);
  player_.back();
  EXPECT_FALSE(player_.state().Paused);
}

// Checks

void RoomPlayer::checkOpening(const Move& move) {
  const Clip& bubble = room().child(std::string("bubble") + static_cast<char>(move.asker));
  if (bubble.currentFrame() > 1) {
    const Rect box = bubble.bounds().value_or(Rect{});
    EXPECT_TRUE(!box.empty() && isInside(box, Duskmoor::area)) << "the bubble is " << describe(box);
  }

  std::vector<std::string> loops = player_.loops();
  for (const SoundId allowed : walkthrough_.mayLoop) std::erase(loops, soundTable.at(allowed).librarySound);
  EXPECT_EQ(loops, std::vector<std::string>{}) << "left sounding";
}

void RoomPlayer::checkTarget(std::string_view path) const {
  const Rect box = player_.clip(path).bounds().value_or(Rect{});
  // The hundredth allows for rounding: a side of 55.995 passes, one of 55.9 does not. A clip
  // without bounds gives an empty box and fails.
  EXPECT_TRUE(std::min(box.width(), box.height()) >= fingerSize - 0.01 && isInside(box, Duskmoor::area))
      << path << " is too small or not wholly on the screen: " << describe(box);
}

// A phone takes swipes from its edges, so a press there may never reach the game.
void RoomPlayer::checkMargin(std::string_view path) const {
  const double margin = walkthrough_.edgeMargin;
  const Rect box = player_.clip(path).bounds().value_or(Rect{});
  EXPECT_TRUE(margin == 0 || isInside(box, Duskmoor::area.inset(margin)))
      << path << " comes within " << margin << " points of the screen's edge: " << describe(box);
}

// Pictures

void RoomPlayer::watchAnimations() {
  constexpr int ticksIntoAnimation = 8;
  if (player_.screen() != "level") return;
  for (const auto& clip : room().children()) {
    if (!isStoryClip(*clip)) continue;
    // Stored before any of the tests below, so that the frames stay current even while another
    // picture is due. A former value of 0 means that the clip was not seen before.
    const int before = std::exchange(frames_[clip->name()], clip->currentFrame());
    const std::string label(clip->currentLabel());
    if (before == 0 || before == clip->currentFrame() || label == "blank" || label == "normal") continue;
    if (!dueShot_.empty()) continue;
    dueShot_ = clip->name() + " " + (label.empty() ? std::to_string(clip->currentFrame()) : label);
    ticksToShot_ = ticksIntoAnimation;
  }
  // The call that sets 8 already counts down to 7, so the picture is taken seven watched ticks
  // after the change was noticed. Emptying dueShot_ lets the next animation claim one.
  if (!dueShot_.empty() && --ticksToShot_ == 0) shoot(std::exchange(dueShot_, {}));
}

void RoomPlayer::shoot(const std::string& what) {
  if (shotFolder_.empty()) return;
  // Room and number first, so that the files sort in story order.
  std::string name = std::to_string(walkthrough_.level * 1000 + ++shots_) + " " + what + ".png";
  // The third picture of level 8 might be "8003-order-M-wantBand.png".
  std::ranges::replace(name, ' ', '-');
  player_.screenshot(shotFolder_ / name);
}

void expectAreasTakeTheFigures(RoomPlayer& room, const std::vector<PressArea>& areas,
                               const std::function<void(const Rect& area)>& alsoCheck) {
  constexpr double breathing = 2;
  // The areas must be listed in the order in which the story opens them, as playUntil cannot go
  // back.
  for (const PressArea& press : areas) {
    SCOPED_TRACE(press.order);
    room.playUntil(press.asker, press.order);
    const Rect area = room.player().clip(press.area).bounds().value_or(Rect{});
    for (const std::string_view figure : press.figures) {
      // Forgives an overhang of 2 on each side: a figure drawn from 100 to 200 needs an area that
      // covers only 102 to 198.
      const Rect drawn = room.player().clip(figure).bounds().value_or(Rect{}).inset(breathing);
      EXPECT_EQ(drawn.intersected(area), drawn) << figure;
    }
    if (alsoCheck) alsoCheck(area);
  }
}

}  // namespace duskmoor
