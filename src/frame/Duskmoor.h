#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "frame/SharedState.h"
#include "links/URLHandler.h"
#include "runtime/Clip.h"

namespace duskmoor {

class Container_Duskmoor;
class Duskmoor;
class ExitScreen_Duskmoor;
class PauseScreen_Duskmoor;
class Screen;
class SoundController_Duskmoor;
class Step_Duskmoor;
struct KeyEvent;

using LevelFactory = std::function<std::shared_ptr<Step_Duskmoor>(int number, Duskmoor& document)>;

enum class ScreenKind { welcome, instruction, credit, tutorial, level, win, lose };

// What the document asks of its parent, when that is the launcher.
class GameHost {
 public:
  virtual ~GameHost() = default;

  virtual void setOutGoingLinks() = 0;
  virtual bool gameStarted() const = 0;
};

// The root of the game movie. It shows one screen or level at a time, with the pause screen or the exit question
// over it. Whatever it drops stays valid until the running handler has returned.
class Duskmoor : public Clip {
 public:
  static constexpr Rect area{0, 0, 800, 480};

  enum class State { menu, play, pause };

  Duskmoor(Library& library, LevelFactory makeLevel);
  ~Duskmoor() override;

  void setPortal(std::string_view code = "GP") { urlHandler_.setPortal(code); }
  // Switches them off.
  void setOutGoingLinks() { state_.isOutGoingLinks = false; }
  // Starts the game. The document must be on the stage.
  void Main();

  SharedState& state() { return state_; }
  const SharedState& state() const { return state_; }
  // There from `Main` on.
  SoundController_Duskmoor& soundController() const { return *soundController_; }
  URLHandler& urlHandler() { return urlHandler_; }
  ScreenKind screenKind() const { return screenKind_; }
  // The running level, or null.
  Step_Duskmoor* level() const;

  void createWelcome();
  void createInstruction();
  void createCreditScreen();
  // The page for the room in `currentLevel`.
  void createTutorial();
  // Opens `currentLevel`.
  void startLevel();
  // 0 loses the game; anything else leads back to the hallway.
  void endLevel(int n);
  void createYouWin();
  void createYouLose();

  void pauseGame();
  void unpauseGame();
  void removeExitScreen();
  void closeGame();

  State GameState = State::menu;
  bool goingToClose = false;

 private:
  void reset();
  void resetScore();

  void showScreen(ScreenKind kind, std::shared_ptr<Screen> screen);
  void playTransition(ScreenKind kind, std::shared_ptr<Clip> next);
  void decideSound();
  void clearGraphics();
  void dropScreen();
  void dropLevelHost();

  void removePauseScreen();
  void mute();
  void restoreVolumes();
  void onActivate();
  void onKeyDown(KeyEvent& event);
  void leaveForWelcome();
  void askToExit();

  LevelFactory makeLevel_;
  SharedState state_;
  URLHandler urlHandler_;
  std::unique_ptr<SoundController_Duskmoor> soundController_;

  ScreenKind screenKind_ = ScreenKind::welcome;
  std::shared_ptr<Screen> screen_;                 // null while a level runs
  std::shared_ptr<Container_Duskmoor> container_;  // null while a screen shows
  std::shared_ptr<PauseScreen_Duskmoor> pauseScreen_;
  std::shared_ptr<Clip> pausedBmp_;
  std::shared_ptr<ExitScreen_Duskmoor> exitScreen_;
};

}  // namespace duskmoor
