#pragma once

#include <memory>
#include <string_view>

#include "frame/Duskmoor.h"
#include "levels/Levels.h"
#include "runtime/Stage.h"

namespace duskmoor {

class ClassLoader;

// The root of the launcher movie: fixes the display, plays the preloader, then loads the game and stays beneath it.
class MainClass : public Clip, public GameHost {
 public:
  enum class State { menu, play };

  MainClass(Library& library, LevelFactory levels);
  ~MainClass() override;

  // What a click on the start button does. The game starts during the next tick.
  void loadGameMovie();
  // The game's document; null until the game has started.
  Duskmoor* loadedObject() const { return loadedObject_.get(); }

  void setOutGoingLinks() override;
  bool gameStarted() const override { return GameState == State::play; }

  State GameState = State::menu;

 private:
  void watchOrientation();
  void chooseArea();
  void scriptPreloader();
  void playBar1();
  void classLoadedHandler();
  void showLoadError(const std::string& message);
  void setPortal(std::string_view code = "GP");
  void callPause();
  void removePreloader();

  LevelFactory levels_;
  std::unique_ptr<ClassLoader> loader_;
  std::shared_ptr<Duskmoor> loadedObject_;
};

// Opens the launcher movie and makes it the stage's root. Throws LoadError when that movie cannot be read.
MainClass& startLauncher(Stage& stage, LevelFactory levels = makeLevel);

}  // namespace duskmoor
