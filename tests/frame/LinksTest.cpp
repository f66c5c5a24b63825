/*
 * Checks which web pages the game opens, first on a URLHandler alone and then through the buttons
 * of the running game. The handler tests give it a Browser that records each link or refuses it
 * with a SecurityError. The button tests read the links that the player's system has recorded.
 * Both empty the list whenever they read it, so each check sees only what came after the one
 * before.
 */
#include <set>

#include "FrameFixture.h"
#include "GameURL/LinkSettings.h"
#include "drive/Spot.h"

namespace duskmoor {
namespace {

using namespace linkSettings;
using Opened = std::vector<std::string>;

std::string pageOf(const std::string& game, const std::string& code) {
  return GameURL().gamesurls.at(game).at(code);
}

// Takes any link that it is not told to refuse, so that what the handler holds back shows.
struct Browser : RecordingSystem {
  Browser() : RecordingSystem({}, "", "") {}

  void openLink(const std::string& url) override {
    // Throws before recording, so a refused link never shows among the opened ones.
    if (refused.contains(url)) throw SecurityError(url);
    links.push_back(url);
  }

  Opened opened() { return std::exchange(links, {}); }

  std::set<std::string> refused;
};

class LinkHandler : public testing::Test {
 protected:
  // Adds a game that has no entry at all for ZPK, and entries for the three stores that are
  // expected to fall back as well.
  static GameURL withAGameSoldNowhere() {
    GameURL games;
    games.gamesurls["Unsold"] = {{"GP", ""}, {"APPS", ""}, {"AZS", ""}};
    return games;
  }

  Browser browser;
  // Declared after browser, which it is built on and must not outlive.
  URLHandler links{browser, withAGameSoldNowhere()};
};

TEST_F(LinkHandler, ThePortalCodesChooseTheLinkSet) {
  // Each row gives the codes set in turn and the links that the five calls below then open; a call
  // without a link opens nothing, so GP yields three. Codes add up: in the last row AZS replaces
  // the page for more games and the logo, the other two links stay from ZPK, and the unknown code
  // after it changes nothing.
  const std::vector<std::pair<Opened, Opened>> sets{
      {{}, {}},
      {{"ZPK"}, {ZPKMore, ZPKAddGames, ZPKLogo, ZPKFBLogo, siteURL}},
      {{"WMX"}, {"https://wmx.example/kids-games", WMXAddGames, WMXLogo, WMXFBLogo, siteURL}},
      {{"GP"}, {GPMore, WMXLogo, siteURL}},
      {{"APPS"}, {APPSMore, WMXLogo, siteURL}},
      {{"other"}, {ZPKLogo, siteURL}},
      {{"ZPK", "AZS", "other"}, {AZSMore, ZPKAddGames, WMXLogo, ZPKFBLogo, siteURL}},
  };
  for (const auto& [codes, expected] : sets) {
    // Needs a new handler for each row, since the codes of the row before would linger.
    URLHandler handler(browser);
    for (const auto& code : codes) handler.setPortal(code);
    handler.openAPKMoreGames();
    handler.openAddMoreGames();
    handler.openMainSiteURL();
    handler.openFBURL();
    handler.openSiteURL();
    EXPECT_EQ(browser.opened(), expected) << testing::PrintToString(codes);
  }
}

TEST_F(LinkHandler, AMissingPageFallsBackAndAnUnknownKeyOpensNothing) {
  links.setPortal("ZPK");
  // Three calls open two links: the game's own page, the portal's page for more games in place of
  // the missing one, and nothing for the unknown game.
  for (const auto* game : {"QNRiverBoats", "Unsold", "Unknown"}) links.getGameLink(game);
  EXPECT_EQ(browser.opened(), (Opened{pageOf("QNRiverBoats", "ZPK"), ZPKMore}));

  // The store buttons go by their own store, although the portal is still ZPK.
  links.openAmazonBtn("QNMoonGarden");
  links.openAmazonBtn("Unsold");
  links.openApplePlayBtn("Unsold");
  EXPECT_EQ(browser.opened(), (Opened{pageOf("QNMoonGarden", "AZS"), AZSMore, APPSMore}));

  for (const auto* code : {"ZPK", "WMX"}) {
    links.setPortal(code);
    for (const auto* category : {"pet", "baby-pimsy", "unknown"}) links.openPlayMoreGames(category);
  }
  EXPECT_EQ(browser.opened(), (Opened{ZPKLogo, ZPKMore, "https://wmx.example/pet-games", WMXLogo}));
}

TEST_F(LinkHandler, ARefusalIsSwallowedAnsweredOrPassedOn) {
  links.setPortal("GP");
  // Three calls meet a refusal in three ways: openSiteURL swallows it, openGooglePlayBtn turns to
  // GPMore instead, and getGameLink lets it through. Once GPMore is refused too, openGooglePlayBtn
  // has nothing left and throws as well.
  browser.refused = {siteURL, pageOf("QNMoonGarden", "GP")};
  links.openSiteURL();
  links.openGooglePlayBtn("QNMoonGarden");
  EXPECT_EQ(browser.opened(), Opened{GPMore});
  EXPECT_THROW(links.getGameLink("QNMoonGarden"), SecurityError);

  browser.refused.insert(GPMore);
  EXPECT_THROW(links.openGooglePlayBtn("QNMoonGarden"), SecurityError);
}

TEST_F(LinkHandler, OnlyWholeWebLinksAreUnwrapped) {
  // The address sits between one character in front and two behind. "abc" has nothing left once
  // these are gone, and the file address is whole but not a web link.
  for (const auto* text : {"", "ab", "abc", "(file:///etc/passwd);", "(http://painter.example);"})
    links.openPictureAuthorURL(text);
  EXPECT_EQ(browser.opened(), Opened{"http://painter.example"});
}

using LinkButtons = FrameFixture;

TEST_F(LinkButtons, NoPressLeadsOutOfTheGameWhileLinksAreOff) {
  const auto expectNoWayOut = [&] {
    player.tick(3);
    for (const auto* name :
         {"BtnMoreGame", "imgLinks", "circleLogo", "btnWMXUrl", "btnZPKUrl", "zippoKids", "button_FB"}) {
      // A button may be on the screen as long as no point of it can be pressed. A screen that
      // lacks the name passes too.
      for (const Clip* clip : player.document().findAll(name)) {
        EXPECT_FALSE(findSpot(*clip)) << clip->path();
      }
    }
  };
  expectNoWayOut();
  player.tap("BtnCredit");
  expectNoWayOut();
  player.tap("ourURL");
  player.document().createTutorial();
  expectNoWayOut();
  player.tap("btnStart");
  player.tap("btnPause");
  expectNoWayOut();
  player.back();
  player.document().createYouWin();
  expectNoWayOut();
  EXPECT_EQ(player.system().links, Opened{});
}

TEST_F(LinkButtons, EachOpensItsLinkOnceWhileLinksAreOn) {
  const auto opens = [&](std::string_view button) {
    player.tap(button);
    return std::exchange(player.system().links, {});
  };
  player.state().isOutGoingLinks = true;
  player.tap("BtnCredit");
  EXPECT_EQ(opens("ourURL"), Opened{siteURL});
  EXPECT_EQ(opens("btnWMXUrl"), Opened{WMXLogo});
  EXPECT_EQ(opens("btnZPKUrl"), Opened{ZPKLogo});

  player.document().createYouWin();
  EXPECT_EQ(opens("androidStore"), Opened{}) << "it listens from its second frame";
  player.tick(100);
  EXPECT_EQ(opens("androidStore"), Opened{pageOf("QNMoonGarden", "GP")});
  EXPECT_EQ(opens("appleStore"), Opened{pageOf("QNMoonGarden", "APPS")});
  EXPECT_EQ(opens("riverBoats"), Opened{pageOf("QNRiverBoats", "GP")});
  EXPECT_EQ(opens("starPuzzle"), Opened{pageOf("QNStarPuzzle", "GP")});
  EXPECT_EQ(opens("BtnMoreGame"), Opened{GPMore});

  player.openLevel(7);
  player.clip("zippoKids").moveTo({100, 200});
  player.clip("button_FB").moveTo({200, 200});
  player.tick();
  EXPECT_EQ(opens("circleLogo"), Opened{WMXLogo});
  EXPECT_EQ(opens("zippoKids"), Opened{WMXLogo});
  // The game starts with the GP links, which include none for this button. Setting another portal
  // takes effect on the level that is already open.
  EXPECT_EQ(opens("button_FB"), Opened{});
  player.document().setPortal("ZPK");
  EXPECT_EQ(opens("button_FB"), Opened{ZPKFBLogo});
}

}  // namespace
}  // namespace duskmoor
