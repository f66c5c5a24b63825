#pragma once

#include <filesystem>

namespace duskmoor::pack {

// Writes the movies that `assets`/movies.yaml lists into `output`. Throws DataError, with file and line, for bad data.
void packMovies(const std::filesystem::path& assets, const std::filesystem::path& output,
                const std::filesystem::path& cache);

}  // namespace duskmoor::pack
