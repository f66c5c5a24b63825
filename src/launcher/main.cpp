/*
 * Parses the options, then prints the help or version text, or runs the application with the
 * launcher on its stage. Help wins when both are asked for.
 */
#include <iostream>
#include <random>
#include <vector>

#include "launcher/MainClass.h"
#include "platform/Application.h"
#include "platform/Log.h"

int main(int argc, char** argv) try {
  using namespace duskmoor;

  const Options options = parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  if (options.help) {
    std::cout << Options::usage;
  } else if (options.version) {
    std::cout << "Duskmoor " DUSKMOOR_VERSION "\n";
  } else {
    Application application(options, options.seed.value_or(std::random_device{}()));
    startLauncher(application.stage());
    application.run();
  }
  return 0;
} catch (const duskmoor::UsageError& error) {
  // The exit code is 2 for a usage error and 1 for other exceptions. Since the `try` encloses the
  // whole body, the application is already destroyed here.
  duskmoor::complain(std::string(error.what()) + "\nTry 'duskmoor --help'.");
  return 2;
} catch (const std::exception& error) {
  duskmoor::complain(error.what());
  return 1;
}
