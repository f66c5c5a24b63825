#pragma once

#include <functional>
#include <map>
#include <string>

namespace duskmoor {

// Links by key, and then by portal code. An empty or missing cell has no link.
using LinkTable = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

// The games that the link buttons promote.
struct GameURL {
  GameURL();

  LinkTable gamesurls;
};

}  // namespace duskmoor
