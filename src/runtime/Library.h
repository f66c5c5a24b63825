#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "runtime/Movie.h"

namespace duskmoor {

class Clip;
class Stage;

// A movie in use on a stage: makes clips from its symbols, as the classes that code has defined for them.
class Library {
 public:
  using Class = std::function<std::shared_ptr<Clip>(Library&)>;

  Library(Stage& stage, std::shared_ptr<const Movie> movie) : stage_(stage), movie_(std::move(movie)) {}

  Stage& stage() const { return stage_; }
  const Movie& movie() const { return *movie_; }
  const Symbol& symbol(std::string_view name) const;

  // From now on the symbol is made by `make`, also where a timeline places it.
  void defineClass(std::string_view name, Class make);
  // Null unless the movie has such a symbol and code has defined its class.
  const Class* findClass(std::string_view name) const;

  std::shared_ptr<Clip> make(std::string_view name) { return make(symbol(name)); }
  std::shared_ptr<Clip> make(const Symbol& symbol);

 private:
  Stage& stage_;
  std::shared_ptr<const Movie> movie_;
  std::unordered_map<const Symbol*, Class> classes_;
};

}  // namespace duskmoor
