#pragma once

#include <set>

#include "pack/MovieBuilder.h"
#include "pack/Project.h"

namespace duskmoor::pack {

class MotionCompiler {
 public:
  MotionCompiler(const Project& project, MovieBuilder& movie) : project_(project), movie_(movie) {}

  // How long a clip that plays this list is when it does not say.
  int naturalLength(const Node& list);
  // Whether all of the list repeats, so that it suits a clip of any length.
  bool onlyLoops(const Node& list);
  std::vector<MotionUse> compile(const Node& list, int clipFrames, bool clipLoops);
  // Stores the motion under its name, for tools to play.
  void publish(const std::string& fullName, const Node& motion);

  // Since a motion ignores what a puppet lacks, only the whole movie can tell a misspelt name.
  void checkNames() const;

 private:
  struct Compiled {
    std::vector<MotionUse> uses;
    int frames = 1;
    bool loops = true;
  };

  // Whether a motion that is written in place brings a timing of its own.
  static bool standsAlone(const Node& item);
  Compiled standingAlone(const Node& item);
  const Compiled& named(const std::string& fullName, const Node& motion);
  Compiled build(const Node& motion);
  Motion readParts(const Node& motion);

  const Project& project_;
  MovieBuilder& movie_;
  std::map<std::string, Compiled> named_;
  std::set<std::string> underway_;
  std::map<std::string, Where> partsNamed_;
  std::map<std::string, Where> labelsNamed_;
};

}  // namespace duskmoor::pack
