#pragma once

#include "pack/MotionCompiler.h"

namespace duskmoor::pack {

// Turns clips as they are written into the symbols of one movie.
class ClipCompiler {
 public:
  ClipCompiler(const Project& project, MovieBuilder& movie, MotionCompiler& motions)
      : project_(project), movie_(movie), motions_(motions) {}

  // Stores the picture or clip under its name. A template is only compiled where it is used.
  void publish(const std::string& fullName, const Definition& definition);

 private:
  // What a layer is part of.
  struct Parent {
    bool isState = false;
    const Node* timing = nullptr;  // the clip whose `frames`, `loop` and `once` a puppet in it takes on
  };

  int compile(const Node& clip);
  int named(const Node& name, const Node& arguments);
  int named(const std::string& fullName, const Definition& definition);
  Node expand(const Node& name, const Node& arguments);
  Node resolveLike(const Node& clip);

  int compileMap(const Node& clip);
  Symbol content(const Node& clip);
  void addStates(Symbol& symbol, const Node& clip);
  void addLayers(Symbol& symbol, const Node& layers, const Node& clip);
  void addTiming(Symbol& symbol, const Node& clip);
  void addAttachments(Symbol& symbol, const Node& clip);
  TextField textField(const Node& clip);

  Layer compileLayer(const Node& entry, const Parent& parent);
  int compileSelfMoving(const Node& written);
  bool hasPart(const Symbol& symbol, const std::string& name) const;

  const Project& project_;
  MovieBuilder& movie_;
  MotionCompiler& motions_;
  std::map<std::string, int> named_;
  int depth_ = 0;
};

}  // namespace duskmoor::pack
