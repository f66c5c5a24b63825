/*
 * Picks the folder of the movies: the program's own, unless that lacks Launcher.movie and the
 * installed data folder exists.
 */
#include "platform/MovieFolder.h"

#include "platform/Sdl.h"

namespace duskmoor {

std::filesystem::path findMovieFolder() {
  const std::filesystem::path program = own(SDL_GetBasePath(), "cannot find the program's folder").get();
  const auto installed = (program / DUSKMOOR_DATA_FROM_BIN).lexically_normal();
  return !exists(program / "Launcher.movie") && exists(installed) ? installed : program;
}

}  // namespace duskmoor
