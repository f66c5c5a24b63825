#pragma once

#include "pack/Atlas.h"
#include "pack/Source.h"

namespace duskmoor::pack {

// An SVG file, whose top groups are pictures.
class Drawing {
 public:
  struct Group {
    std::string id;
    Where where;
    double density;
  };

  Drawing(const std::filesystem::path& file, const std::filesystem::path& assets);

  const std::filesystem::path& file() const { return file_; }
  const std::vector<Group>& groups() const { return groups_; }
  const Atlas& atlas() const { return atlas_; }
  // Changes whenever the pictures would.
  std::string fingerprint() const;

  // Reads the atlas from the cache folder, or bakes it and leaves it there.
  void bake(const std::filesystem::path& cache);

 private:
  std::vector<Bitmap> paint() const;

  std::filesystem::path file_;
  std::vector<Group> groups_;
  std::string svg_;  // with the files that it uses
  Atlas atlas_;
};

}  // namespace duskmoor::pack
