/*
 * Resolves names to symbols of the shared movie and makes clips from them, with a registered maker
 * where there is one and a plain `Clip` otherwise.
 */
#include "runtime/Library.h"

#include "runtime/Clip.h"

namespace duskmoor {

const Symbol& Library::symbol(std::string_view name) const {
  const Symbol* symbol = movie_->findSymbol(name);
  if (symbol == nullptr) throw std::logic_error("the movie has no clip " + std::string(name));
  return *symbol;
}

void Library::defineClass(std::string_view name, Class make) {
  // Keyed by the symbol's address, so lookups by name and by symbol agree. A second definition
  // replaces the first.
  classes_[&symbol(name)] = std::move(make);
}

const Library::Class* Library::findClass(std::string_view name) const {
  // An unknown name looks up null, which is never a key because `defineClass` throws first.
  const auto found = classes_.find(movie_->findSymbol(name));
  return found == classes_.end() ? nullptr : &found->second;
}

std::shared_ptr<Clip> Library::make(const Symbol& symbol) {
  const auto found = classes_.find(&symbol);
  return found == classes_.end() ? std::make_shared<Clip>(*this, symbol) : found->second(*this);
}

}  // namespace duskmoor
