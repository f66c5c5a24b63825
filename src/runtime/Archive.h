#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace duskmoor {

using Bytes = std::vector<std::uint8_t>;

// A movie file is missing or damaged.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The zip file that a movie is stored in. Whatever goes wrong is a LoadError.
class Archive {
 public:
  explicit Archive(const std::filesystem::path& file);

  Bytes read(const std::string& entry) const;

 private:
  std::string file_;
  std::unique_ptr<zip, void (*)(zip*)> zip_;
};

// A texture or a sound, left in the movie file until it is needed.
struct ArchiveFile {
  std::shared_ptr<const Archive> archive;
  std::string entry;

  Bytes read() const { return archive->read(entry); }
};

}  // namespace duskmoor
