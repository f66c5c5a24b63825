#pragma once

#include <filesystem>

namespace duskmoor {

// Beside the program in a build folder, or in the data folder of an installed game.
std::filesystem::path findMovieFolder();

}  // namespace duskmoor
