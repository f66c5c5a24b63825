#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "runtime/Geometry.h"

namespace duskmoor {

using ScreenSize = Size;

// The system would not open a link.
class SecurityError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the game asks of the device that it runs on.
class System {
 public:
  virtual ~System() = default;

  virtual ScreenSize screenSize() const = 0;
  // Such as "ARM" or "x86".
  virtual std::string cpuArchitecture() const = 0;
  // The folder that holds the movie files.
  virtual std::filesystem::path movieFolder() const = 0;
  // Makes a file of that folder readable where it has to come from elsewhere first, then says whether it could.
  // Where the files are at hand, that is at once.
  virtual void fetch(const std::filesystem::path& file, std::function<void(bool fetched)> done) {
    (void)file;
    done(true);
  }

  virtual void keepAwake() = 0;
  virtual void showPointer() = 0;
  // Returns at once. Throws SecurityError for a link that is not http or https, or that the system refuses.
  virtual void openLink(const std::string& url) = 0;
  // A scene has gone: free whatever only it needed.
  virtual void reclaimMemory() = 0;
  // An error that the game lives through.
  virtual void reportError(const std::string& message) = 0;
  virtual void quit() = 0;
};

}  // namespace duskmoor
