#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "runtime/System.h"

namespace duskmoor {

// The command line makes no sense.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr ScreenSize defaultScreenSize{1280, 768};

struct Options {
  static constexpr std::string_view usage =
      "Usage: duskmoor [OPTION]...\n"
      "A Halloween story game for small children.\n"
      "\n"
      "  --size WxH     the size of the window (default 1280x768)\n"
      "  --fullscreen   fill the screen\n"
      "  --seed N       the same game for the same number and the same presses\n"
      "  --help         show this text\n"
      "  --version      show the version\n"
      "\n"
      "Play with the mouse or one finger. Escape is the back key.\n";

  ScreenSize size = defaultScreenSize;
  bool fullscreen = false;
  std::optional<std::uint64_t> seed;  // else a new game each time
  bool help = false;
  bool version = false;
};

// Both throw UsageError. The arguments do not include the program's name.
Options parseOptions(std::span<const std::string_view> arguments);
ScreenSize parseScreenSize(std::string_view text);

}  // namespace duskmoor
