#pragma once

#include <string_view>

#include "drive/RecordingAudio.h"
#include "drive/RecordingSystem.h"
#include "launcher/MainClass.h"
#include "platform/Camera.h"
#include "platform/MovieFolder.h"
#include "platform/Options.h"

namespace duskmoor {

struct GameSetup {
  std::uint64_t seed = 1;
  ScreenSize size = defaultScreenSize;
  std::string cpu = "x86";
  std::filesystem::path movies = findMovieFolder();
  LevelFactory levels = makeLevel;
};

// The real launcher and game with no window and no audio device. Time passes only in tick().
class HeadlessGame {
 public:
  explicit HeadlessGame(const GameSetup& setup = {});

  Stage& stage() { return stage_; }
  RecordingSystem& system() { return system_; }
  RecordingAudio& audio() { return audio_; }
  MainClass& launcher() const { return launcher_; }
  // Null until the game has started.
  Duskmoor* document() const { return launcher_.loadedObject(); }
  // "launcher", "welcome", "instruction", "credit", "tutorial", "level", "win" or "lose".
  std::string_view screen() const;

  void tick();
  // Skips the preloader; no time passes. Does nothing once the game runs.
  Duskmoor& startGame();
  // Starts the game if need be.
  void openLevel(int level);
  // Starts the game if need be, and shows the tutorial page of a room, as choosing its door would.
  void openTutorial(int level);

  // Instance names joined by dots; the first is looked for on the whole stage.
  Clip* find(std::string_view path) const { return launcher_.find(path); }
  void screenshot(const std::filesystem::path& file) { camera_.savePng(stage_, file); }

 private:
  RecordingSystem system_;
  RecordingAudio audio_;
  Stage stage_;
  MainClass& launcher_;
  Camera camera_;
};

// From wherever the game is, by way of a room's tutorial page, which starts its music.
void jumpToLevel(Duskmoor& game, int level);

}  // namespace duskmoor
