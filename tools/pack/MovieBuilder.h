#pragma once

#include <unordered_map>

#include "pack/Drawing.h"

namespace duskmoor::pack {

// Gathers the contents of one movie, storing equal things once, and writes its file.
class MovieBuilder {
 public:
  MovieData& data() { return data_; }
  const Symbol& symbol(int index) const { return data_.symbols[index]; }

  int add(const Symbol& symbol);
  int add(const Motion& motion);
  // A symbol of its own, which code can give a class.
  int addCopy(int symbol);
  // These two return a picture's index.
  int add(const Drawing& drawing, int group);
  int addLettering(Bitmap bitmap, const std::string& folder);
  void addSound(const std::filesystem::path& ogg);

  void write(const std::filesystem::path& file);

 private:
  struct Lettered {
    std::vector<Bitmap> bitmaps;
    std::vector<int> pictures;
  };

  std::vector<Picture> addPages(const Atlas& atlas, const std::string& name);

  MovieData data_;
  std::map<std::string, Bytes> files_;
  std::map<Bytes, int> known_;
  std::unordered_map<const Drawing*, int> firstPictures_;
  std::map<std::string, Lettered> lettering_;  // by folder, since a scene's words are shown together
};

}  // namespace duskmoor::pack
