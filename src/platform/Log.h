/*
 * Writes one line to standard error, with the program's name in front.
 */
#pragma once

#include <iostream>
#include <string_view>

namespace duskmoor {

inline void complain(std::string_view message) {
  std::cerr << "duskmoor: " << message << '\n';
}

}  // namespace duskmoor
