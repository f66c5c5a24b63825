#pragma once

// Every address that the game can open. The hosts are reserved example domains: a release sets its own here.
namespace duskmoor::linkSettings {

inline constexpr auto siteURL = "https://maker.example/";

inline constexpr auto ZPKLogo = "https://zpk.example";
inline constexpr auto ZPKMore = "https://zpk.example/baby-pimsy-games";
inline constexpr auto ZPKAddGames = "https://zpk.example/download/baby-games";
inline constexpr auto ZPKFBLogo = "https://social.example/zpk";

inline constexpr auto WMXLogo = "https://wmx.example";
inline constexpr auto WMXAddGames = "https://wmx.example/download/baby-pimsy-games";
inline constexpr auto WMXFBLogo = "https://social.example/wmx";
inline constexpr auto CATEGORY = "kids";  // the WMX page that "more games" leads to

inline constexpr auto GPMore = "https://gp.example/developer/maker";
inline constexpr auto APPSMore = "https://apps.example/developer/maker";
inline constexpr auto AZSMore = "https://azs.example/search?apps=maker";

// A promoted game's page is one of these, followed by the game's name.
inline constexpr auto ZPKGames = "https://zpk.example/";
inline constexpr auto WMXGames = "https://wmx.example/games/";
inline constexpr auto GPGames = "https://gp.example/app/";
inline constexpr auto APPSGames = "https://apps.example/app/";
inline constexpr auto AZSGames = "https://azs.example/product/";

}  // namespace duskmoor::linkSettings
