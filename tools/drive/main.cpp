/*
 * Builds one HeadlessGame from the options, then answers standard input line by line on standard
 * output until the input ends. Errors go to standard error: a UsageError adds the usage text and
 * returns 2, any other standard exception returns 1.
 */
#include <charconv>
#include <iostream>
#include <vector>

#include "drive/Driver.h"

namespace {

using namespace duskmoor;

constexpr std::string_view usage =
    "Usage: duskmoor-drive [--seed N] [--size WxH] [--movies DIR]\n"
    "Plays the game with no window: one command a line in, one line of JSON out.\n"
    "  tick N | down X Y | up X Y | move X Y | back | deactivate | activate\n"
    "  level N | clip PATH | at X Y | tree | shot FILE | record FILE\n";

std::uint64_t parseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const char* last = text.data() + text.size();
  // Parsing stops at the first character that is no digit, so "12x" yields 12 and only the
  // comparison with `last` rejects it. Empty or overflowing text sets `error`.
  const auto [end, error] = std::from_chars(text.data(), last, seed);
  if (error != std::errc{} || end != last) throw UsageError("bad seed '" + std::string(text) + "'");
  return seed;
}

GameSetup parseSetup(const std::vector<std::string_view>& arguments) {
  GameSetup setup;
  // Options come in pairs, and a repeated one overwrites the earlier value.
  for (std::size_t index = 0; index < arguments.size(); index += 2) {
    const std::string option(arguments[index]);
    const auto value = [&] {
      if (index + 1 == arguments.size()) throw UsageError(option + " needs a value");
      return arguments[index + 1];
    };
    if (option == "--seed") {
      setup.seed = parseSeed(value());
    } else if (option == "--size") {
      setup.size = parseScreenSize(value());
    } else if (option == "--movies") {
      setup.movies = value();
    } else {
      throw UsageError("unknown option '" + option + "'");
    }
  }
  return setup;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "--help") {
    std::cout << usage;
    return 0;
  }
  HeadlessGame game(parseSetup(arguments));
  // endl flushes each answer, so that a program which waits for it before sending its next command
  // does not hang.
  for (std::string line; std::getline(std::cin, line);) std::cout << answerCommand(game, line) << std::endl;
  return 0;
} catch (const UsageError& error) {
  std::cerr << "duskmoor-drive: " << error.what() << '\n' << usage;
  return 2;
} catch (const std::exception& error) {
  std::cerr << "duskmoor-drive: " << error.what() << '\n';
  return 1;
}
