/*
 * Registers makers with the document's library, so that a clip built from one of these symbols
 * comes with its click handling or frame script. The sound toggles keep no setting of their own:
 * they read and write the flags in the shared state and pass a volume to the sound controller. The
 * logo goes through the document's URL handler.
 */
#include "frame/SharedClips.h"

#include <array>

#include "frame/Duskmoor.h"
#include "runtime/Stage.h"
#include "sound/SoundController_Duskmoor.h"

namespace duskmoor {
namespace {

// One row per toggle. The member pointers let a single class serve both music and effects.
struct Switch {
  std::string_view symbol;
  std::string_view turnOff;  // the children that take the clicks
  std::string_view turnOn;
  bool SharedState::*off;
  void (SoundController_Duskmoor::*setVolume)(int);
  int volume;
};

constexpr std::array switches{
    Switch{"SoundSymbol_Duskmoor", "s1", "s2", &SharedState::musicOff, &SoundController_Duskmoor::setMusicVolume, 40},
    Switch{"SoundSymbol1_Duskmoor", "s3", "s4", &SharedState::soundOff, &SoundController_Duskmoor::setSoundVolume, 100},
};

class SoundToggle : public Clip {
 public:
  SoundToggle(Duskmoor& document, const Switch& kind)
      : Clip(document.library(), kind.symbol), document_(document), kind_(kind) {
    setHandCursor(true);
    showSwitch();
    events().click.add(this, [this](const PointerEvent& event) { onClick(event.target.name()); });
  }

 private:
  void onClick(std::string_view name) {
    // Clicks on other children change nothing. For music, "s1" sets `musicOff`, volume 0 and frame
    // 2; "s2" clears it and gives volume 40 and frame 1.
    if (name != kind_.turnOff && name != kind_.turnOn) return;
    const bool off = name == kind_.turnOff;
    document_.state().*kind_.off = off;
    (document_.soundController().*kind_.setVolume)(off ? 0 : kind_.volume);
    showSwitch();
  }

  // Called on construction too, so a toggle placed later shows the setting already in force.
  void showSwitch() { gotoAndStop(document_.state().*kind_.off ? 2 : 1); }

  Duskmoor& document_;
  const Switch& kind_;
};

class QNLogo_Duskmoor : public Clip {
 public:
  explicit QNLogo_Duskmoor(Duskmoor& document) : Clip(document.library(), "QNLogo_Duskmoor") {
    events().click.add(this, [&document](const PointerEvent& event) {
      if (event.target.name() == "btnLogo") document.urlHandler().openMainSiteURL();
    });
  }
};

// It lies over the room from the start, so it may take presses only once it has come in.
class LevelUpPanel : public Clip {
 public:
  // Stopped at first, with only its children taking presses. Once it has been set playing, frame 5
  // stops it again and makes the whole panel take them.
  explicit LevelUpPanel(Library& library) : Clip(library, "LevelUpPanel") {
    rest(Presses::children);
    addFrameScript(shownFrame, [this](Clip&) { rest(Presses::all); });
  }

 private:
  static constexpr int shownFrame = 5;

  void rest(Presses presses) {
    stop();
    stage().system().showPointer();
    setPresses(presses);
  }
};

}  // namespace

void defineSharedClips(Duskmoor& document) {
  Library& library = document.library();
  for (const Switch& kind : switches) {
    // The makers hold references, not copies. The table entries are static, but the document must
    // outlive every use of these makers.
    library.defineClass(kind.symbol, [&](Library&) { return std::make_shared<SoundToggle>(document, kind); });
  }
  library.defineClass("QNLogo_Duskmoor", [&](Library&) { return std::make_shared<QNLogo_Duskmoor>(document); });
  library.defineClass("LevelUpPanel", [&](Library&) { return std::make_shared<LevelUpPanel>(library); });
}

}  // namespace duskmoor
