#pragma once

#include <list>

#include "pack/Drawing.h"
#include "pack/Source.h"

namespace duskmoor::pack {

// Things by their full name, found by the rules for short names.
template <class T>
class Names {
 public:
  using Entry = std::pair<const std::string, T>;

  static std::string fullName(const std::string& name, const Where& where) {
    const bool isGlobal = name.find('/') != std::string::npos || std::isupper(static_cast<unsigned char>(name[0])) != 0;
    return isGlobal ? name : where.folder() + "/" + name;
  }

  void add(const std::string& name, T thing) {
    const auto [entry, added] = entries_.try_emplace(fullName(name, thing.where), thing);
    if (!added) throw DataError(thing.where, name + " is already defined at " + entry->second.where.text());
  }

  const Entry& find(const Node& name, const std::string& kind) const {
    for (const std::string& full : {fullName(name.word(), name.where), "shared/" + name.value, "cast/" + name.value}) {
      if (const auto found = entries_.find(full); found != entries_.end()) return *found;
    }
    name.fail("there is no " + kind + " \"" + name.value + "\"");
  }

  const std::map<std::string, T>& all() const { return entries_; }

 private:
  std::map<std::string, T> entries_;
};

// A picture of a drawing, or a clip as it was written.
struct Definition {
  Where where;
  Node clip;
  const Drawing* drawing = nullptr;
  int group = 0;
};

// All that stands in the assets folder.
class Project {
 public:
  explicit Project(const std::filesystem::path& assets);

  // Bakes the drawings that changed, side by side, and clears the cache of those that are gone.
  void bake(const std::filesystem::path& cache);

  const std::filesystem::path& assets() const { return assets_; }
  const Node& movies() const { return movies_; }
  const Names<Definition>& clips() const { return clips_; }
  const Names<Node>& motions() const { return motions_; }

 private:
  void addClips(const std::filesystem::path& file);
  void addDrawing(const std::filesystem::path& file);

  std::filesystem::path assets_;
  Node movies_;
  std::list<Drawing> drawings_;
  Names<Definition> clips_;
  Names<Node> motions_;
};

}  // namespace duskmoor::pack
