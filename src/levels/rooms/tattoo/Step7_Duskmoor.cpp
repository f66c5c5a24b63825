/*
 * Builds the tattoo room and runs what its acts share. The constructor hands the cast, props and
 * sounds to Room, then registers the clip scripts and the wishes of all eight acts; setScreen
 * clears the stage and raises the first order. After that the scene moves by callbacks: a
 * fulfilled wish or a finished clip calls an act method, which poses clips and raises the next
 * order. The tattoo helpers work in pairs, so a dipBrush needs a later layTable, and a zoomIn ends
 * in zoomOut.
 */
#include "levels/rooms/tattoo/Step7_Duskmoor.h"

#include <utility>

#include "levels/rooms/Cast.h"

namespace duskmoor {
namespace {

EffectTable effects() {
  return {
      {"laughJ", SOUND_JLAUGH},
      {"chutki", SOUND_CHUTKI},
      {"ghost", SOUND_GHOST},
      {"lolli", SOUND_LOLLY},
      {"spider", SOUND_SPIDER},
      // Pimsy
      {"hi", SOUND_HELLO},
      {"no1", SOUND_NO1},
      {"pimsyHappy", SOUND_PMIRRORLAUGH},
      {"scare", SOUND_PIMSYSCARE},
      {"welcome", SOUND_PWELCOME},
      {"yes", SOUND_YES},
      // The boys
      {"jakeAmazing", SOUND_JAKEAMAZING},
      {"jakeBeauty", SOUND_JAKEBEAUTIFUL},
      // The tattoo man
      {"uHi", SOUND_UHI},
      {"uNo", SOUND_UNO},
  };
}

RoomValues values() {
  return {
      .symbol = "Step7_Duskmoor",
      .levelTime = 300,
      .cast = {cast::pimsy.alsoTenseOn("lookMan"),
               cast::jake,
               cast::liam,
               {M, "Dman", "manBox", "mBox", {.secondLook = true}}},
      .props = {{"bag"}, {"book"}, {"brush"}, {"scissor"}, {"bat"}, {"toy1"}, {"toy2"}},
      .effects = effects(),
      .fillWindow = 24,
      .pauseStyle = PauseStyle::anyTime,
      .pausesInClosingLaugh = true,
  };
}

}  // namespace

Step7_Duskmoor::Step7_Duskmoor(Duskmoor& document) : Room(document, values()) {
  scriptPimsy();
  scriptPimsyTalks();
  scriptLiam();
  scriptJake();
  scriptMan();
  scriptProps();

  balloonManWishes();
  lollyWishes();
  spiderWishes();
  tattooManWishes();
  bookWishes();
  jakesTattooWishes();
  liamsTattooWishes();
  pimsysTattooWishes();
}

void Step7_Duskmoor::setScreen() {
  blank({"pimsy1", "pimsy2", "pimsy3", "pimsy4", "pimsy5", "pimsy7", "man", "man1"});
  blank({"jake1", "jake2", "jake3", "jake4", "jake5", "jake7"});
  blank({"liam1", "liam2", "liam3", "liam4", "liam5", "liam6"});
  hide({"toy1", "toy2"});
  pose("spider", 1);
  enter(P, "pimsy8");
  after(5, [this] { order(P, "pickPimsy"); });
}

// While the man works, his animation draws the table things and the child as well.
void Step7_Duskmoor::dipBrush(std::string_view sitter, std::string_view dip) {
  // layTable shows the same four again, so keep both lists alike.
  hide({"table1", "table2", "book", "pallate"});
  pose(sitter, "blank");
  pose("man1", dip);
}

void Step7_Duskmoor::layTable() {
  show({"table1", "table2", "book", "pallate"});
}

// For clips that show a child both before and after the painting. Each state is made afresh, with the tattoo hidden.
void Step7_Duskmoor::keepTattoo(std::initializer_list<std::string_view> wearers) {
  const auto reveal = [](Clip& wearer) {
    if (Clip* tattoo = wearer.find("tattoo")) tattoo->setVisible(true);
  };
  for (const std::string_view name : wearers) {
    Clip& wearer = child(name);
    // Revealed at once for the state the clip is in, and again by a script on every frame, because
    // a later state brings its own hidden tattoo. A state without one is passed over.
    reveal(wearer);
    wearer.addScriptToEveryFrame(reveal);
  }
}

void Step7_Duskmoor::zoomIn(Tattoo tattoo, Beat then) {
  canPick = false;
  // Stored before the picture starts, as zoomOut calls it when popUp reaches frame 11.
  afterZoom_ = std::move(then);
  pose("popUp", 2);
  // The enum value is the frame number, so jake shows frame 2.
  pose("popUp.mc.mc1", static_cast<int>(tattoo));
  after(25, [this] { child("popUp.mc").play(); });
}

// The picture is closed first, so that the follow-up finds the room uncovered.
void Step7_Duskmoor::zoomOut() {
  pose("popUp", 1);
  afterZoom_(*this);
}

}  // namespace duskmoor
