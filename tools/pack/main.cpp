/*
 * Runs the packer from the command line and exits with 2 for a wrong number of arguments, 1 after
 * an error and 0 otherwise.
 */
#include <iostream>
#include <span>

#include "pack/Packer.h"

int main(int argc, char** argv) {
  const std::span arguments(argv, argc);
  if (arguments.size() != 4) {
    std::cerr << "usage: duskmoor-pack ASSETS OUTPUT CACHE\n";
    return 2;
  }
  try {
    duskmoor::pack::packMovies(arguments[1], arguments[2], arguments[3]);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
