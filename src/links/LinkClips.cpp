/*
 * Ties each link button's library symbol to a clip that opens a link through URLHandler.
 * defineLinkClips registers one factory per row of the table; a clip made by it listens for a
 * click, at once or from its second frame, and then runs its row's function. A link refused with a
 * SecurityError is reported to the system and goes no further.
 */
#include "links/LinkClips.h"

#include <array>

#include "runtime/Stage.h"

namespace duskmoor {
namespace {

enum class Listens { atOnce, fromFrame2 };

struct Link {
  std::string_view symbol;
  Listens listens;
  // A plain function pointer, which lambdas without captures convert to, so the table can be
  // constexpr.
  void (*open)(const URLHandler&);
};

constexpr std::array linkButtons{
    Link{"shared/zpklogo_565", Listens::fromFrame2, [](const URLHandler& links) { links.openMainSiteURL(); }},
    Link{"shared/fbbutton_1136", Listens::fromFrame2, [](const URLHandler& links) { links.openFBURL(); }},
    Link{"shared/gp_194", Listens::fromFrame2,
         [](const URLHandler& links) { links.openGooglePlayBtn("QNMoonGarden"); }},
    Link{"shared/amazonbtn_198", Listens::fromFrame2,
         [](const URLHandler& links) { links.openApplePlayBtn("QNMoonGarden"); }},
    Link{"shared/moregames_2043", Listens::atOnce, [](const URLHandler& links) { links.openAPKMoreGames(); }},
    Link{"shared/imglink1_2064", Listens::atOnce, [](const URLHandler& links) { links.getGameLink("QNRiverBoats"); }},
    Link{"shared/imglink2_2066", Listens::atOnce, [](const URLHandler& links) { links.getGameLink("QNStarPuzzle"); }},
};

class LinkClip : public Clip {
 public:
  LinkClip(Library& library, const Link& link, const URLHandler& links)
      : Clip(library, link.symbol), link_(link), links_(links) {
    if (link.listens == Listens::atOnce) {
      listen();
    } else {
      // These buttons stop on frame 2 and take clicks from then on.
      addFrameScript(2, [this](Clip&) {
        stop();
        listen();
      });
    }
  }

 private:
  void listen() {
    events().click.add(this, [this](const PointerEvent&) { open(); });
  }

  void open() const {
    try {
      link_.open(links_);
    } catch (const SecurityError& refusal) {
      stage().system().reportError(refusal.what());
    }
  }

  // Refers to a row of linkButtons, which lives as long as the program.
  const Link& link_;
  const URLHandler& links_;
};

}  // namespace

void defineLinkClips(Library& library, const URLHandler& links) {
  for (const Link& link : linkButtons) {
    // The factory holds references, so library and links must still exist whenever a clip is made.
    library.defineClass(link.symbol, [&](Library&) { return std::make_shared<LinkClip>(library, link, links); });
  }
}

}  // namespace duskmoor
