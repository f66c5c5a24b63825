/*
 * Moves the game between screens and levels, keeping one at a time: a screen in screen_ or a
 * level's host in container_. Each change drops the old one and ends in playTransition, which
 * records what is on show and sets GameState. GameState then decides what the back key does and
 * whether activation brings the sound back. Main has to run before the first screen, because it
 * makes the sound controller and the pause screen that the other methods use mostly without a
 * test. Progress is kept in state_, apart from the screens.
 */
#include "frame/Duskmoor.h"

#include <array>

#include "frame/Container_Duskmoor.h"
#include "frame/SharedClips.h"
#include "frame/screens/EndScreens.h"
#include "frame/screens/ExitScreen_Duskmoor.h"
#include "frame/screens/PageScreens.h"
#include "frame/screens/PauseScreen_Duskmoor.h"
#include "frame/screens/Welcome_Duskmoor.h"
#include "links/LinkClips.h"
#include "runtime/Stage.h"
#include "sound/SoundController_Duskmoor.h"

namespace duskmoor {
namespace {

constexpr int usualVolume = 80;
constexpr std::array roomMusic{MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3,
                               MUSIC_INGAME4, MUSIC_INGAME5, MUSIC_INGAME6};

}  // namespace

// Start and end

Duskmoor::Duskmoor(Library& library, LevelFactory makeLevel)
    : Clip(library, "Duskmoor"), makeLevel_(std::move(makeLevel)), urlHandler_(stage().system()) {
  setPortal();
  defineLinkClips(library, urlHandler_);
  defineSharedClips(*this);
  stage().events().keyDown.add(this, [this](KeyEvent& event) { onKeyDown(event); });
}

Duskmoor::~Duskmoor() {
  // These listeners capture `this`, so they must go before the game does.
  stage().events().keyDown.remove(this);
  stage().events().activate.remove(this);
  stage().events().deactivate.remove(this);
}

void Duskmoor::Main() {
  if (auto* launcher = dynamic_cast<GameHost*>(parent())) launcher->setOutGoingLinks();
  soundController_ = std::make_unique<SoundController_Duskmoor>(stage().audio(), library().movie());
  pauseScreen_ = std::make_shared<PauseScreen_Duskmoor>(*this);
  setCrop(area);
  reset();
  stage().events().activate.add(this, [this] { onActivate(); });
  stage().events().deactivate.add(this, [this] { pauseGame(); });
  if (onStage()) createWelcome();
}

void Duskmoor::closeGame() {
  goingToClose = true;
  stage().system().quit();
}

void Duskmoor::reset() {
  state_.scoreArr.fill({});
  state_.doorArr = {"door1", "door2", "door4", "door3", "door6"};
  state_.doorArr1.clear();
}

void Duskmoor::resetScore() {
  reset();
  state_.openDoor = false;
  state_.starCount = 0;
  state_.star = 0;
}

// Null while a screen shows, and also while a new level's init runs, since startLevel sets
// container_ only after it.
Step_Duskmoor* Duskmoor::level() const {
  return container_ ? &container_->step() : nullptr;
}

// From screen to screen

void Duskmoor::createWelcome() {
  dropScreen();
  dropLevelHost();
  removePauseScreen();
  state_.Paused = false;
  state_.isLevelUp = false;
  goingToClose = false;
  soundController_->stopAllSoundEffects();
  resetScore();

  const auto welcome = std::make_shared<Welcome_Duskmoor>(*this);
  showScreen(ScreenKind::welcome, welcome);
  welcome->startScene();
  // A pause may have left both volumes at 0, so they are raised before the music starts.
  restoreVolumes();
  soundController_->playMusic(MUSIC_WELCOME);
}

void Duskmoor::createInstruction() {
  showScreen(ScreenKind::instruction, std::make_shared<Instruction_Duskmoor>(*this));
}

void Duskmoor::createCreditScreen() {
  showScreen(ScreenKind::credit, std::make_shared<CreditScreen_Duskmoor>(*this));
}

void Duskmoor::createTutorial() {
  showScreen(ScreenKind::tutorial, std::make_shared<Tutorial_Duskmoor>(*this));
  decideSound();
}

void Duskmoor::startLevel() {
  clearGraphics();
  const auto host = std::make_shared<Container_Duskmoor>(library());
  host->init(makeLevel_(state_.currentLevel, *this));
  container_ = host;  // only now: a level that fails to open must not leave an empty host behind
  playTransition(ScreenKind::level, container_);

  // A room keeps the music that began with its tutorial page.
  if (state_.currentLevel == hallwayLevel) {
    // Has to follow clearGraphics, which silences everything when it drops a level.
    soundController_->playSound(SOUND_DOOR);
    soundController_->playMusic(MUSIC_INGAME7);
  }
}

void Duskmoor::endLevel(int n) {
  if (n == 0) {
    createYouLose();
  } else {
    state_.currentLevel = hallwayLevel;
    startLevel();
  }
}

void Duskmoor::createYouWin() {
  clearGraphics();
  showScreen(ScreenKind::win, std::make_shared<YouWin_Duskmoor>(*this));
  soundController_->playMusic(MUSIC_YOUWIN);
}

void Duskmoor::createYouLose() {
  clearGraphics();
  showScreen(ScreenKind::lose, std::make_shared<YouLose_Duskmoor>(*this));
  soundController_->playMusic(MUSIC_GAMEOVER);
}

void Duskmoor::showScreen(ScreenKind kind, std::shared_ptr<Screen> screen) {
  dropScreen();
  dropLevelHost();
  screen_ = std::move(screen);
  screen_->init();
  playTransition(kind, screen_);
}

void Duskmoor::playTransition(ScreenKind kind, std::shared_ptr<Clip> next) {
  screenKind_ = kind;
  // Only the welcome screen counts as the menu. On the other screens, such as the credits, the
  // back key therefore leads to the welcome screen and does not ask about leaving the game.
  GameState = kind == ScreenKind::welcome ? State::menu : State::play;
  // Placed at the bottom, so that whatever else the game still shows, such as the exit question,
  // stays above it.
  addChildAtBottom(std::move(next));
}

void Duskmoor::decideSound() {
  // A level below firstRoom gives a negative number, which the cast turns into a huge one: -1
  // becomes the largest size_t. So the one test below turns away both ends, and the music is then
  // left as it is.
  const auto room = static_cast<std::size_t>(state_.currentLevel - firstRoom);
  if (room < roomMusic.size()) soundController_->playMusic(roomMusic.at(room));
}

void Duskmoor::clearGraphics() {
  // With no level up, the sound is left alone. That is how the music that decideSound began on the
  // tutorial page plays on into the room.
  if (container_) {
    soundController_->stopAllSoundEffects();
    soundController_->stopAllMusics();
    stage().audio().stopAll();
    dropLevelHost();
  }
  dropScreen();
}

void Duskmoor::dropScreen() {
  if (!screen_) return;
  screen_->remove();
  screen_->removeFromParent();
  screen_.reset();
  // Comes after the reset, so that the screen is already released unless something else still
  // holds it.
  stage().system().reclaimMemory();
}

void Duskmoor::dropLevelHost() {
  if (!container_) return;
  // Comes first, so that the level gets no more ticks or pointer events even if something else
  // keeps the host alive.
  container_->removeListeners();
  container_->removeFromParent();
  container_.reset();
  stage().system().reclaimMemory();
}

// Pause, activation and the back key

void Duskmoor::pauseGame() {
  if (goingToClose) return;
  // With no level up, or with isLevelUp set, only the sound goes. GameState then stays as it was,
  // so onActivate restores the volumes without an unpauseGame.
  if (container_ && !state_.isLevelUp) {
    GameState = State::pause;
    addChild(pauseScreen_);
    pauseScreen_->init();
    // The level's clips play on beneath this picture, so each call takes it anew.
    if (pausedBmp_) pausedBmp_->removeFromParent();
    // Taken of the host alone, so the pause screen, a child of the game, is not in the picture.
    pausedBmp_ = container_->snapshot(area);
    pauseScreen_->addChildAtBottom(pausedBmp_);
    state_.Paused = true;
  }
  mute();
}

void Duskmoor::unpauseGame() {
  // Guarded because a call without a pause must not turn the menu into play.
  if (GameState == State::pause) GameState = State::play;
  removePauseScreen();
  restoreVolumes();
  state_.Paused = false;
}

void Duskmoor::removePauseScreen() {
  // Also called with no pause on, from createWelcome. The pause screen itself is kept for the next
  // pause; only its picture is released.
  pauseScreen_->remove();
  pauseScreen_->removeFromParent();
  if (pausedBmp_) pausedBmp_->removeFromParent();
  pausedBmp_.reset();
}

void Duskmoor::mute() {
  soundController_->setMusicVolume(0);
  soundController_->setSoundVolume(0);
}

void Duskmoor::restoreVolumes() {
  // A channel that the player switched off is skipped, so the end of a pause does not switch it on
  // again.
  if (!state_.musicOff) soundController_->setMusicVolume(usualVolume);
  if (!state_.soundOff) soundController_->setSoundVolume(usualVolume);
}

void Duskmoor::onActivate() {
  stage().system().keepAwake();
  // A pause outlasts the return to the game: the sound stays off until unpauseGame.
  if (GameState == State::pause) {
    mute();
  } else {
    restoreVolumes();
  }
}

void Duskmoor::onKeyDown(KeyEvent& event) {
  // Until Main has made the sound controller, the event is left unhandled.
  if (event.key != KeyCode::back || !soundController_) return;
  soundController_->stopAllSoundEffects();
  // Set ahead of the launcher test, so the key counts as handled even when the game has not
  // started and nothing more is done.
  event.handled = true;

  const auto* launcher = dynamic_cast<const GameHost*>(parent());
  if (launcher != nullptr && !launcher->gameStarted()) return;
  switch (GameState) {
    case State::play:
      leaveForWelcome();
      break;
    case State::menu:
      askToExit();
      break;
    case State::pause:
      unpauseGame();
      break;
  }
}

void Duskmoor::leaveForWelcome() {
  state_._back1 = true;
  // resetScore, which createWelcome calls, leaves currentLevel alone, so it is cleared here.
  state_.currentLevel = noLevel;
  createWelcome();
}

void Duskmoor::askToExit() {
  // GameState stays at menu while the question is open, so a second press of the back key arrives
  // here again and must not add another.
  if (exitScreen_) return;
  exitScreen_ = std::make_shared<ExitScreen_Duskmoor>(*this);
  addChild(exitScreen_);
  exitScreen_->init();
}

void Duskmoor::removeExitScreen() {
  if (exitScreen_) exitScreen_->removeFromParent();
  exitScreen_.reset();
}

}  // namespace duskmoor
