/*
 * Prepares the display, plays the preloader and brings the game in. The bar's last frame arms the
 * start button, whose click starts a `ClassLoader`; its signal then leads either to an error
 * message or to `classLoadedHandler`, which adds the document and runs it. Stage events are passed
 * on to the game once it exists.
 */
#include "launcher/MainClass.h"

#include <string>

#include "launcher/ClassLoader.h"

namespace duskmoor {
namespace {

constexpr auto launcherName = "Launcher";
constexpr auto gameName = "Duskmoor";  // of the movie file, and of the document class in it

constexpr int preloaderShown = 12;  // frames
constexpr int barFull = 126;

std::filesystem::path movieFile(const System& system, std::string name) {
  return system.movieFolder() / name.append(Movie::extension);
}

bool isRotated(Orientation orientation) {
  return orientation == Orientation::rotatedLeft || orientation == Orientation::rotatedRight;
}

}  // namespace

MainClass::MainClass(Library& library, LevelFactory levels) : Clip(library, "MainClass"), levels_(std::move(levels)) {
  watchOrientation();
  stage().events().activate.add(this, [this] { stage().system().keepAwake(); });
  stage().events().deactivate.add(this, [this] { callPause(); });
  chooseArea();
  scriptPreloader();
}

// The handlers capture `this`, so they must leave the stage's signals before the launcher goes.
MainClass::~MainClass() {
  stage().events().orientationChanging.remove(this);
  stage().events().activate.remove(this);
  stage().events().deactivate.remove(this);
}

void MainClass::watchOrientation() {
  if (stage().system().cpuArchitecture() != "ARM") return;
  stage().events().orientationChanging.add(this, [this](OrientationEvent& event) {
    const ScreenSize screen = stage().system().screenSize();
    // On a screen wider than high, only a turn from a rotated to an unrotated position is refused.
    // Going from one rotated side to the other is let through.
    if (screen.width > screen.height && isRotated(event.before) && !isRotated(event.after)) event.refused = true;
  });
}

// A squarer screen would stretch the game too far, so it gets a painted band below the game instead.
void MainClass::chooseArea() {
  const ScreenSize screen = stage().system().screenSize();
  // Tall means a height above 65% of the width. At 1024 x 768, 76800 exceeds 66560, so the area is
  // 800 x 600; at 800 x 480, 48000 does not exceed 52000, so the game's own area is kept.
  const bool tall = screen.height * 100 > screen.width * 65;
  const Rect area = tall ? Rect{0, 0, 800, 600} : Duskmoor::area;
  setCrop(area);
  stage().setArea(area);
  child("cellarBand").setVisible(tall);
}

void MainClass::scriptPreloader() {
  child("bar").addFrameScript(preloaderShown, [this](Clip&) { playBar1(); });
  // The start button gets its handler only when the bar reaches this frame, so earlier clicks load
  // nothing.
  child("bar.bar").addFrameScript(barFull, [this](Clip& display) {
    display.child("start2").events().click.add(this, [this](const PointerEvent&) { loadGameMovie(); });
  });
}

void MainClass::playBar1() {
  child("bar.bar").gotoAndPlay(2);
  child("bar.bar1").gotoAndPlay(2);
}

void MainClass::loadGameMovie() {
  // Further clicks are ignored while a load is under way or once the game is there. After a failed
  // load neither holds, so a click tries again.
  if (loadedObject_ || (loader_ && loader_->isLoading())) return;
  loader_ = std::make_unique<ClassLoader>(stage(), [this](Library& game) {
    // A movie without the symbol gets no definition here; `getClass` is left to find the class
    // missing.
    if (game.movie().findSymbol(gameName) == nullptr) return;
    game.defineClass(gameName, [this](Library& library) { return std::make_shared<Duskmoor>(library, levels_); });
  });
  loader_->LOAD_ERROR.add(this, [this] { showLoadError("Cannot load the specified file."); });
  loader_->CLASS_LOADED.add(this, [this] { classLoadedHandler(); });
  loader_->load(movieFile(stage().system(), gameName));
}

void MainClass::classLoadedHandler() {
  try {
    loadedObject_ = std::dynamic_pointer_cast<Duskmoor>(loader_->getClass(gameName)());
  } catch (const LoadError& error) {
    showLoadError(error.what());
    return;
  }
  stage().setTickRate(loadedObject_->library().movie().tickRate());
  addChild(loadedObject_);
  // The order matters. The document must be on the stage before `Main`, and the links are switched
  // off before it too, as screens read that setting when they start. `GameState` changes last, so
  // `gameStarted()` is still false during `Main`.
  setPortal();
  removePreloader();
  setOutGoingLinks();
  loadedObject_->Main();
  GameState = State::play;
}

void MainClass::showLoadError(const std::string& message) {
  // Needs the "bar" clip, so it may be called only before `removePreloader`.
  child("bar.loadError").setVisible(true);
  stage().system().reportError(message);
}

void MainClass::setPortal(std::string_view code) {
  if (loadedObject_) loadedObject_->setPortal(code);
}

void MainClass::setOutGoingLinks() {
  if (loadedObject_) loadedObject_->setOutGoingLinks();
}

void MainClass::callPause() {
  // Before the game has loaded there is nothing to pause, and losing activation has no effect.
  if (loadedObject_) loadedObject_->pauseGame();
}

void MainClass::removePreloader() {
  child("mc2").removeFromParent();
  child("bar").removeFromParent();
  stage().system().reclaimMemory();
}

MainClass& startLauncher(Stage& stage, LevelFactory levels) {
  Library& library = stage.use(std::make_shared<const Movie>(movieFile(stage.system(), launcherName)));
  const auto launcher = std::make_shared<MainClass>(library, std::move(levels));
  stage.setTickRate(library.movie().tickRate());
  stage.setRoot(launcher);
  // The local pointer ends here, so the reference is good only while the stage keeps this root.
  return *launcher;
}

}  // namespace duskmoor
