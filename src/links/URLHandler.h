#pragma once

#include <string>
#include <string_view>

#include "GameURL/GameURL.h"
#include "runtime/System.h"

namespace duskmoor {

// Chooses the outgoing links by portal code and opens them. An unset link or an unknown key opens nothing.
class URLHandler {
 public:
  explicit URLHandler(System& system, GameURL games = {});

  // "ZPK" and "WMX" are web portals; "GP", "APPS" and "AZS" are stores. Any other code changes no link.
  void setPortal(std::string_view portalName);

  // These throw SecurityError when the system refuses the link.

  void getGameLink(std::string_view gamename) const;
  void openPlayMoreGames(std::string_view categoryName) const;
  void openGooglePlayBtn(std::string_view gamename) const;
  void openApplePlayBtn(std::string_view gamename) const;
  void openAmazonBtn(std::string_view gamename) const;

  // These take a refusal quietly.

  void openAPKMoreGames() const { tryToOpen(requests_.playmoregamesURL); }
  void openSiteURL() const { tryToOpen(requests_.siteURL); }
  void openAddMoreGames() const { tryToOpen(requests_.addgamesURL); }
  void openMainSiteURL() const { tryToOpen(requests_.mainsiteURL); }
  void openFBURL() const { tryToOpen(requests_.FBURL); }
  // The home page of the web portal "ZPK" or "WMX", whichever code is set.
  void openPortalHome(std::string_view portalName) const;
  // `url` has one character before the link and two after it.
  void openPictureAuthorURL(std::string_view url) const;

 private:
  struct LinkSet {
    std::string playmoregamesURL;
    std::string addgamesURL;
    std::string siteURL;
    std::string mainsiteURL;
    std::string FBURL;
  };

  void openGamePage(std::string_view gamename, std::string_view code, const std::string& otherwise) const;
  void open(const std::string& url) const;
  void tryToOpen(const std::string& url) const;

  System& system_;
  GameURL gameURLS_;
  LinkTable categoryArray_;
  std::string portal_;
  LinkSet requests_;  // empty until a code is set
};

}  // namespace duskmoor
