#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "runtime/Stage.h"

namespace duskmoor {

// Loads a movie into the running application, and finds its classes by name.
class ClassLoader {
 public:
  using ClassDefinitions = std::function<void(Library&)>;

  ClassLoader(Stage& stage, ClassDefinitions defineClasses) : stage_(stage), defineClasses_(std::move(defineClasses)) {}

  // One of the two signals follows during the next tick. The loader must live until then.
  void load(const std::filesystem::path& file);
  bool isLoading() const { return loading_; }
  // Throws LoadError when the loaded movie has no such class.
  std::function<std::shared_ptr<Clip>()> getClass(const std::string& name) const;

  Signal<> CLASS_LOADED;
  Signal<> LOAD_ERROR;

 private:
  Stage& stage_;
  ClassDefinitions defineClasses_;
  std::string fileName_;
  bool loading_ = false;
  Library* library_ = nullptr;
};

}  // namespace duskmoor
