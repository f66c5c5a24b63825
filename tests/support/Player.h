#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "drive/HeadlessGame.h"
#include "frame/Step_Duskmoor.h"
#include "sound/SoundIds.h"

namespace duskmoor {

// Plays the real game as a child would: through pointer events, at points where the picture really takes them.
//
// Whatever cannot be done, and any error that the game reports, throws with the tick, the screen and the last
// steps in the message, which fails the test there. A path is instance names joined by dots.
class Player {
 public:
  static constexpr int patience = 2000;  // ticks

  // At the launcher's first frame.
  explicit Player(const GameSetup& setup = {}) : game_(setup) {}

  // Skips the preloader, to the welcome screen.
  void startGame();
  // Starts the game if need be; 7 to 12 are the rooms, 13 the hallway.
  void openLevel(int level);

  // Time

  void tick(int count = 1);
  // Each of these returns the ticks that it took; `what` completes "waiting for …".
  int waitUntil(std::string_view what, const std::function<bool()>& done, int limit = patience);
  int waitForLabel(std::string_view path, std::string_view label, int limit = patience);
  int waitForScreen(std::string_view screen, int limit = patience);
  // Until a press can reach the clip.
  int waitForSpot(std::string_view path, int limit = patience);

  // Input. No time passes, except in stroke.

  // Down and up at the clip's spot.
  void tap(std::string_view path);
  void tap(Point point);
  // Moves the pointer there without pressing.
  void hover(std::string_view path);
  void hover(Point point);
  // Presses the clip, rubs to and fro over it for that many ticks, and lets go.
  void stroke(std::string_view path, int ticks = 1);
  // Taps the middle of the clip's bounds, which is what drops are tested against.
  void dropOn(std::string_view path);
  void carry(std::string_view pick, std::string_view target);
  void back();
  void deactivate();
  void activate();

  // Looking

  Clip& clip(std::string_view path) const;
  Clip* find(std::string_view path) const { return game_.find(path); }
  std::string label(std::string_view path) const { return std::string(clip(path).currentLabel()); }
  int frame(std::string_view path) const { return clip(path).currentFrame(); }
  // Whether it is there, visible with all its parents, and has something to show (a hit area counts).
  bool shows(std::string_view path) const;
  bool canPress(std::string_view path) const;
  Point spot(std::string_view path) const;
  std::string screen() const { return std::string(game_.screen()); }
  void screenshot(const std::filesystem::path& file) { game_.screenshot(file); }

  // Listening

  // The library sounds started so far, or since forgetSounds, in order.
  const std::vector<std::string>& started();
  void forgetSounds();
  int timesStarted(SoundId id);
  void expectTimesStarted(int times, std::initializer_list<SoundId> ids);
  bool heard(SoundId id) { return timesStarted(id) > 0; }
  // Their gains, by library sound.
  std::map<std::string, double> playing() { return game_.audio().playing(); }
  bool isPlaying(SoundId id);
  bool isPlaying(MusicId id);
  // The looping effects that play now.
  std::vector<std::string> loops();

  // Behind the scenes

  HeadlessGame& game() { return game_; }
  Stage& stage() { return game_.stage(); }
  RecordingSystem& system() { return game_.system(); }
  Duskmoor& document() const;
  SharedState& state() const { return document().state(); }
  template <class Level>
  Level& level() const {
    auto* level = dynamic_cast<Level*>(document().level());
    if (level == nullptr) fail("that level is not running");
    return *level;
  }

  [[noreturn]] void fail(const std::string& problem) const;

 private:
  void note(const std::string& step);
  void perform(const std::function<void()>& action);

  HeadlessGame game_;
  std::vector<std::string> started_;
  std::vector<std::string> steps_;
};

}  // namespace duskmoor
