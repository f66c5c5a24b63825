#pragma once

#include "pack/MotionCompiler.h"

namespace duskmoor::pack {

// Turns clips as they are written into the symbols of one movie. An `int` that is returned is a symbol's index.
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

  // ClipCompiler.cpp
  int compile(const Node& clip);
  int compileUse(const Node& name, const Node& arguments);
  int compileOnce(const std::string& fullName, const Definition& definition);
  int compileMap(const Node& clip);
  int compilePlaced(const Node& clip);
  Symbol content(const Node& clip);
  TextField textField(const Node& clip);
  void addAttachments(Symbol& symbol, const Node& clip);
  bool hasPart(const Symbol& symbol, const std::string& name) const;

  // ClipFrames.cpp
  void addFrames(Symbol& symbol, const Node& clip);
  std::vector<Layer> compileStates(Symbol& symbol, const Node& states);
  void addLayers(Symbol& symbol, const Node& layers, const Node& clip);
  void addTiming(Symbol& symbol, const Node& clip);
  int length(const Symbol& symbol, const Node& clip);

  // ClipLayers.cpp
  static Presses readPresses(const Node& presses);
  Layer compileLayer(const Node& entry, const Parent& parent);
  Node withParentsTiming(const Node& written, const Parent& parent);
  int compileSelfMoving(const Node& written);

  const Project& project_;
  MovieBuilder& movie_;
  MotionCompiler& motions_;
  std::map<std::string, int> named_;
  int depth_ = 0;
};

}  // namespace duskmoor::pack
