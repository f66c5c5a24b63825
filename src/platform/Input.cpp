/*
 * Sorts SDL events by kind, turns their positions into stage points and hands them to the stage as
 * pointer, key, orientation and activity calls. Mouse and touch end in the same three pointer
 * calls, and finger_ decides who holds the pointer: while it is set, the mouse and other fingers
 * are ignored. Focus, visibility and app lifecycle events meet in setActive, which passes on only
 * real changes.
 */
#include "platform/Input.h"

#include <algorithm>

namespace duskmoor {
namespace {

KeyCode keyCode(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyCode::back : KeyCode::other;
}

// An orientation SDL does not know counts as standard, just as upright portrait does.
Orientation orientation(int display) {
  switch (display) {
    case SDL_ORIENTATION_LANDSCAPE:
      return Orientation::rotatedLeft;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      return Orientation::rotatedRight;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      return Orientation::upsideDown;
    default:
      return Orientation::standard;
  }
}

}  // namespace

void Input::handle(const SDL_Event& event, ScreenSize window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return handleMouse(event, window);
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
      // A held back key would back all the way out of the game.
      if (event.key.repeat == 0) stage_.keyDown(keyCode(event.key.keysym.sym));
      return;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_DISPLAYEVENT:
      return handleDisplay(event.display);
    case SDL_APP_WILLENTERBACKGROUND:
      return setActive(false);
    case SDL_APP_DIDENTERFOREGROUND:
      return setActive(true);
    case SDL_QUIT:
      return stage_.system().quit();
    default:
      return;
  }
}

// Systems tell of one change in several ways; the game hears it once.
void Input::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    stage_.activate();
  } else {
    finger_.reset();  // its lifting may never be reported
    // An inactive game must not hold the screen awake.
    SDL_EnableScreenSaver();
    stage_.deactivate();
  }
}

void Input::handleMouse(const SDL_Event& event, ScreenSize window) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. handleFinger deals with
  // those touches, and taking both would press twice.
  if (finger_ || (moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;

  // The mouse comes in window units, a finger already in shares: at x = 320 in a window 1280 wide
  // the share is 0.25.
  const auto at = [&](double x, double y) { return toStage(x / window.width, y / window.height); };
  if (moved) return stage_.pointerMove(at(event.motion.x, event.motion.y));
  if (event.button.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) return stage_.pointerDown(at(event.button.x, event.button.y));
  stage_.pointerUp(at(event.button.x, event.button.y));
}

void Input::handleFinger(const SDL_TouchFingerEvent& event) {
  const Point position = toStage(event.x, event.y);
  if (event.type == SDL_FINGERDOWN && !finger_) {
    finger_ = event.fingerId;
    stage_.pointerDown(position);
  } else if (event.type == SDL_FINGERMOTION && finger_ == event.fingerId) {
    stage_.pointerMove(position);
  } else if (event.type == SDL_FINGERUP && finger_ == event.fingerId) {
    // Cleared before the stage hears of it, so that a pointerUp that throws does not leave the
    // finger held.
    finger_.reset();
    stage_.pointerUp(position);
  }
}

// A page that is hidden and shown again may keep the focus all along.
void Input::handleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_SHOWN) setActive(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_HIDDEN) setActive(false);
}

void Input::handleDisplay(const SDL_DisplayEvent& event) {
  if (event.event != SDL_DISPLAYEVENT_ORIENTATION) return;
  const Orientation after = orientation(event.data1);
  // orientation_ moves on only when the stage agrees, so the next request starts from the last one
  // accepted.
  if (stage_.requestOrientation(orientation_, after)) orientation_ = after;
}

// A held mouse is reported outside the window too; what it carries stays in sight.
Point Input::toStage(double across, double down) const {
  const Rect& area = stage_.area();
  // With an area from -100 to 1100, a share of 0.25 gives -100 + 0.25 * 1200 = 200, and 1.2 counts
  // as 1 and gives 1100.
  return {area.left + std::clamp(across, 0.0, 1.0) * area.width(),
          area.top + std::clamp(down, 0.0, 1.0) * area.height()};
}

}  // namespace duskmoor
