/*
 * Feeds raw SDL events to the input layer and checks what the stage hears of them, then checks the
 * clock that turns elapsed time into ticks. The fixture writes each pointer and activation event
 * down as a short text, so a test compares one list that shows order, position and absence
 * together. The window is deliberately of another shape than the stage, which makes each axis
 * scale by its own factor.
 */
#include "platform/Input.h"

#include <gmock/gmock.h>

#include "drive/HeadlessGame.h"
#include "platform/TickClock.h"

namespace duskmoor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// On the launcher, whose backdrop takes presses everywhere.
struct PlatformInput : testing::Test {
  PlatformInput() {
    const auto note = [this](const char* kind) {
      // The kind is captured by value because the handler runs long after the call to note has
      // returned.
      return [this, kind](const PointerEvent& event) {
        heard.push_back(kind + std::to_string(std::lround(event.position.x)) + "," +
                        std::to_string(std::lround(event.position.y)));
      };
    };
    game.launcher().events().down.add(this, note("down "));
    game.launcher().events().move.add(this, note("move "));
    game.launcher().events().up.add(this, note("up "));
    game.stage().events().activate.add(this, [this] { heard.emplace_back("activate"); });
    game.stage().events().deactivate.add(this, [this] { heard.emplace_back("deactivate"); });
  }

  // The stage is 800 by 480, so a mouse at 100,100 in this window lands on 200,50.
  void send(const SDL_Event& event) { input.handle(event, {400, 960}); }
  void finger(Uint32 type, SDL_FingerID id, float x) {
    // SDL gives a finger's place as a fraction of the window, so 0.25 across and 0.5 down is
    // 200,240.
    send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5}});
  }
  void mouseDown(Uint8 button, Uint32 device = 0) {
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = 100, .y = 100}});
  }
  void window(Uint8 event) { send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

  std::vector<std::string> heard;
  HeadlessGame game;
  Input input{game.stage()};
};

TEST_F(PlatformInput, TheLeftButtonPressesAtTheStretchedPoint) {
  mouseDown(SDL_BUTTON_RIGHT);
  mouseDown(SDL_BUTTON_LEFT);
  EXPECT_THAT(heard, ElementsAre("down 200,50"));
}

TEST_F(PlatformInput, OneFingerCountsAndIsNeverAlsoTheMouse) {
  // SDL also reports touches as a mouse with this id. Counting those would press twice for one
  // finger.
  mouseDown(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 1, 0.25);
  finger(SDL_FINGERDOWN, 2, 0.75);
  finger(SDL_FINGERMOTION, 2, 0.5);
  finger(SDL_FINGERUP, 2, 0.5);
  finger(SDL_FINGERMOTION, 1, 0.125);
  finger(SDL_FINGERUP, 1, 0.125);
  // With the first finger lifted, a new one may press again.
  finger(SDL_FINGERDOWN, 3, 0.5);
  EXPECT_THAT(heard, ElementsAre("down 200,240", "move 100,240", "up 100,240", "down 400,240"));
}

TEST_F(PlatformInput, LeavingIsHeardOnceAndForgetsTheFinger) {
  // The stage is active from the start, so this says nothing new and is not heard.
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  finger(SDL_FINGERDOWN, 1, 0.25);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  send({.type = SDL_APP_WILLENTERBACKGROUND});
  send({.type = SDL_APP_DIDENTERFOREGROUND});
  // The first finger was never lifted, yet another can press after the return, and no "up" is made
  // up for the lost one.
  finger(SDL_FINGERDOWN, 2, 0.5);
  EXPECT_THAT(heard, ElementsAre("activate", "down 200,240", "deactivate", "activate", "down 400,240"));
}

TEST_F(PlatformInput, EscapeIsTheBackKeyUnlessItIsHeld) {
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}});
  send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(game.system().hasQuit);
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(game.system().hasQuit);
}

TEST(TickClock, KeepsTheRateAcrossFramesAndForgivesAStall) {
  TickClock clock;
  const auto ticksIn = [&](std::chrono::milliseconds time) {
    // At 20 ticks a second a tick lasts 50 ms.
    clock.pass(time, 20);
    int ticks = 0;
    while (clock.takeTick()) ++ticks;
    return ticks;
  };
  EXPECT_EQ(ticksIn(30ms), 0);
  EXPECT_EQ(ticksIn(30ms), 1);
  // Twice 30 ms make one tick with 10 ms left over, a fifth of the next.
  EXPECT_NEAR(clock.betweenTicks(), 0.2, 1e-9);
  EXPECT_EQ(ticksIn(100ms), 2);
  // Ten seconds would be 200 ticks, but a stall is cut to four.
  EXPECT_EQ(ticksIn(10s), 4);
}

}  // namespace
}  // namespace duskmoor
