// A room's life: its set-up, its tick, its buttons and its end.
#include "levels/rooms/Room.h"

#include <utility>

#include "levels/rooms/SharedEffects.h"

namespace duskmoor {
namespace {

constexpr int bubbleDelay = 5;
constexpr int laughTicks = 20;
constexpr int successPoints = 100;
constexpr int levelUpReadyFrame = 5;

void switchOffHitAreas(const Clip& parent) {
  for (const auto& clip : parent.children()) {
    if (clip->name().starts_with("hit")) clip->setPresses(Presses::none);
    switchOffHitAreas(*clip);
  }
}

}  // namespace

// The base class reads values.symbol before the move. Everything initialised after values_ has to
// read from values_, since the parameter has been moved from by then.
Room::Room(Duskmoor& document, RoomValues values)
    : Step_Duskmoor(document, values.symbol),
      values_(std::move(values)),
      effects_(soundController(), withSharedEffects(values_.effects),
               [this] { return endGame_ || clock_.hasRunOut() || state()._back1; }),
      hands_(*this),
      sequencer_(*this),
      scoreBar_(child("gameBar"), values_.fillWindow, values_.barJump),
      clock_(child("txtTime"), values_.levelTime),
      hoverSound_(soundController(), {"btnNext"}),
      scoreText_(child("scoreText")),
      levelUp_(child("levelUp")) {
  for (const Character& character : values_.cast) addSlot(character);
  for (const Prop& prop : values_.props) addProp(prop);
  switchOffHitAreas(*this);
  Hands::park(child("Dobject"));
}

void Room::addSlot(const Character& character) {
  const SlotId id = character.slot;
  // The slot's id is itself a character code, and that character ends the name of the bubble's
  // clip.
  Clip& bubble = child(std::string("bubble") + static_cast<char>(id));
  bubble.setPresses(Presses::none);
  slots_.emplace(id, Slot{.character = character,
                          .bubble = OrderBubble(bubble, bubbleDelay, [this, id] { actHint(id); }),
                          .mood = Mood(effects_, character.temper)});
}

void Room::init() {
  child("circleLogo").setVisible(state().isOutGoingLinks);
  state()._back1 = false;
  levelUp_.child("btnNext").gotoAndStop("unlocked");
  setScreen();
}

void Room::onEnter() {
  scoreText_.setText(std::to_string(gameScore_));
  if (endGame_ || state().Paused || state()._back1) return;

  hands_.attachHand();
  for (const auto& [id, slot] : slots_) {
    if (slot.pose != nullptr) slot.mood.stopLoopSounds(*slot.pose);
  }
  sequencer_.tick();
  clock_.tick();
  // Once the closing laugh has begun, a clock that reaches 0 no longer fails the room; the
  // level-up follows with a bonus of 0.
  if (clock_.hasRunOut() && !endFlag_) {
    timeOut();
    return;
  }
  tickLaugh();
  scoreBar_.tick();
  for (auto& [id, slot] : slots_) slot.bubble.tick(slot.nextAction);
  // A null pose is passed on as it is: react() returns before it counts, so the wait stands still
  // while a character is carried.
  for (const Character& character : values_.cast) slot(character.slot).mood.react(slot(character.slot).pose);
}

void Room::onDown(const PointerEvent& event) {
  const std::string& name = event.target.name();
  if (name == "btnPause") pressPause();
  if (name == "btnNext") pressNext();
  // btnNext is handled above this test, because showLevelUp() has already set endGame_ when that
  // button comes into use.
  if (endGame_ || flyBack_) return;

  // One press may end a carry and begin the next.
  if (dragObject() != nullptr) drop(event.position);
  if (dragObject() == nullptr && canPick && !pick(event.target)) onPress(name);
}

void Room::onMove(const PointerEvent& event) {
  hoverSound_.onMove(event);
  if (endGame_) return;
  if (dragObject() == nullptr) rubOver(event.target);
  onStroke(event);
}

void Room::pressPause() {
  if (endGame_ || state().Paused || !state().startPause) return;
  if (values_.pauseStyle == PauseStyle::withEmptyHands) {
    if (dragObject() != nullptr) return;
    pose("btnPause", 2);
  }
  hands_.hideHand();
  document().pauseGame();
}

void Room::pressNext() {
  if (levelUp_.currentFrame() != levelUpReadyFrame) return;
  soundController().playSound(SOUND_SELECTION);
  state().isLevelUp = false;
  gameOver(1);
}

void Room::updateScoreBar(std::optional<int> barFrame) {
  gameScore_ += successPoints;
  if (barFrame) {
    scoreBar_.goTo(*barFrame);
  } else {
    scoreBar_.reward();
  }
}

void Room::laugh(Names keys, Beat then) {
  playEffects(keys);
  // A laugh that is running already is joined, so that its sounds still get stopped.
  if (!laugh_) laugh_ = Laugh{};
  laugh_->keys.insert(laugh_->keys.end(), keys);
  // A joined laugh keeps its count: if 12 of the 20 ticks have gone, the new sounds get the other
  // 8. The new `then` replaces the earlier one, which is not called.
  laugh_->then = std::move(then);
}

void Room::tickLaugh() {
  if (!laugh_ || ++laugh_->happyCnt < laughTicks) return;
  // The laugh is taken out and reset before its callback runs, so that the callback can start a
  // new laugh and not join the ended one.
  const Laugh ended = std::move(*laugh_);
  laugh_.reset();
  for (const std::string_view key : ended.keys) effects_.stopEffects(key);
  ended.then(*this);
}

// The clock still runs during the laugh, and the bonus is taken at its end. As 20 ticks are less
// than the 31 of a second, that costs one second at most.
void Room::closingLaugh(Names keys) {
  endFlag_ = true;
  scoreBar_.goTo(ScoreBar::fullFrame);
  if (!values_.pausesInClosingLaugh) child("btnPause").setPresses(Presses::none);
  laugh(keys, &Room::showLevelUp);
}

void Room::showLevelUp() {
  endGame_ = true;
  hands_.removeDragObject();
  hands_.retire();

  const int bonusScore = clock_.bonusScore();
  // With a score of 300 and 40 seconds left, the bonus is 200, the total 500 and the star 1.
  state().currentScore() = {.score = gameScore_, .bonus = bonusScore, .total = gameScore_ + bonusScore};
  state().star = clock_.calculateStar();
  state().starCount += state().star;
  state().isLevelUp = !values_.pausesOverLevelUp;

  levelUp_.child("levelScore").setText(std::to_string(gameScore_));
  levelUp_.child("happyScore").setText(std::to_string(bonusScore));
  levelUp_.child("mySmiley").gotoAndStop(state().star);
  levelUp_.gotoAndPlay(2);

  // This has to come before the level-up sound, which it would otherwise cut off.
  soundController().stopAllSoundEffects();
  if (values_.levelUpSound) soundController().playSound(SOUND_LEVELUP);
}

// Ends the room without the level-up panel, and leaves the star and its count as they were.
void Room::timeOut() {
  endGame_ = true;
  if (flyBack_) flyBack_->stop();
  hands_.removeDragObject();
  hands_.retire();
  state().currentScore() = {.score = gameScore_, .bonus = 0, .total = gameScore_};
  gameOver(0);
}

void Room::gameOver(int n) {
  stage().system().showPointer();
  soundController().stopAllSoundEffects();
  // n is 1 from pressNext() and 0 from timeOut(), so a room that wins the game does so only when
  // it is completed. If its time runs out, it ends through endLevel(0) like the others.
  if (n != 0 && values_.winsGame) {
    document().createYouWin();
  } else {
    document().endLevel(n);
  }
}

}  // namespace duskmoor
