/*
 * Reads the command line from left to right into an Options, so the last of a repeated option
 * wins. The first argument that makes no sense ends the reading with a UsageError.
 */
#include "platform/Options.h"

#include <charconv>
#include <optional>
#include <string>

namespace duskmoor {
namespace {

constexpr int longestSide = 8192;

// The whole text has to be the number: from_chars stops at the p of 12px, so end differs from
// last. Empty text and overflow come back as errors.
std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, side);
  if (error != std::errc{} || end != last || side < 1 || side > longestSide) return std::nullopt;
  return side;
}

}  // namespace

ScreenSize parseScreenSize(std::string_view text) {
  // Splits at the first x, so 1280x768x2 leaves 768x2 for the height and is refused.
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw UsageError("bad size '" + std::string(text) + "': write it like 1280x768, each side from 1 to " +
                   std::to_string(longestSide));
}

Options parseOptions(std::span<const std::string_view> arguments) {
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (*argument == "--help") {
      options.help = true;
    } else if (*argument == "--version") {
      options.version = true;
    } else if (*argument == "--seed") {
      std::uint64_t seed = 0;
      // Steps on to the value, so that the loop does not take it for an option. A --seed at the
      // very end gives empty text, refused below.
      const std::string_view text = ++argument == arguments.end() ? std::string_view() : *argument;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw UsageError("--seed needs a whole number");
      }
      options.seed = seed;
    } else if (*argument == "--size") {
      if (++argument == arguments.end()) throw UsageError("--size needs a value, such as 1280x768");
      options.size = parseScreenSize(*argument);
    } else {
      throw UsageError("unknown option '" + std::string(*argument) + "'");
    }
  }
  return options;
}

}  // namespace duskmoor
