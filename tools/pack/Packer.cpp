/*
 * Packs each movie that the project defines into a file of its own. The project is loaded and
 * baked once, then shared by all movies, while the builder and compilers are made afresh for each.
 */
#include "pack/Packer.h"

#include <algorithm>

#include "pack/ClipCompiler.h"
#include "runtime/Movie.h"

namespace duskmoor::pack {

namespace fs = std::filesystem;

namespace {

void packMovie(const Project& project, const Node& settings, const fs::path& file) {
  settings.rejectKeysBut({"rate", "folders", "sounds"});
  if (!settings["rate"]) settings.fail("a movie needs a rate");
  const auto belongs = [&](const Where& where) {
    return std::ranges::any_of(settings["folders"].flattened(), [&](const Node& folder) {
      // Joining with an empty path adds a closing separator, so the folder `town` does not match
      // files in `township`.
      return where.file.starts_with((project.assets() / folder.word() / "").string());
    });
  };

  MovieBuilder movie;
  movie.data().tickRate = settings["rate"].frame();
  MotionCompiler motions(project, movie);
  ClipCompiler clips(project, movie, motions);
  for (const auto& [name, definition] : project.clips().all()) {
    if (belongs(definition.where)) clips.publish(name, definition);
  }
  for (const auto& [name, motion] : project.motions().all()) {
    if (belongs(motion.where)) motions.publish(name, motion);
  }
  // Needs every clip and motion published, as it looks for names in the whole movie.
  motions.checkNames();

  if (const Node& folder = settings["sounds"]) {
    // The set sorts the files, since a directory is listed in no fixed order and the sounds would
    // otherwise be numbered differently from one machine to another.
    for (const fs::path& sound : std::set<fs::path>(fs::directory_iterator(project.assets() / folder.word()), {})) {
      if (sound.extension() == ".ogg") movie.addSound(sound);
    }
  }
  movie.write(file);
}

}  // namespace

void packMovies(const fs::path& assets, const fs::path& output, const fs::path& cache) {
  Project project(assets);
  project.bake(cache);
  fs::create_directories(output);
  project.movies().forEachEntry([&](const std::string& name, const Node& settings) {
    packMovie(project, settings, output / (name + std::string(Movie::extension)));
  });
}

}  // namespace duskmoor::pack
