/*
 * Loads a movie through the stage, remembers its library and hands out makers for its classes.
 * `getClass` is of use only after `CLASS_LOADED`.
 */
#include "launcher/ClassLoader.h"

namespace duskmoor {

void ClassLoader::load(const std::filesystem::path& file) {
  fileName_ = file.filename().string();
  loading_ = true;
  stage_.load(
      file,
      [this](Library& library) {
        loading_ = false;
        library_ = &library;
        // Classes are defined before the signal goes out, because its handlers may ask for them at
        // once.
        defineClasses_(library);
        CLASS_LOADED.emit();
      },
      [this](const LoadError& /*error*/) {
        loading_ = false;
        LOAD_ERROR.emit();
      });
}

std::function<std::shared_ptr<Clip>()> ClassLoader::getClass(const std::string& name) const {
  if (library_ == nullptr || library_->findClass(name) == nullptr) {
    throw LoadError(name + " definition not found in " + fileName_);
  }
  // The maker keeps the library pointer, not the loader, so it needs the library to stay alive.
  return [library = library_, name] { return library->make(name); };
}

}  // namespace duskmoor
