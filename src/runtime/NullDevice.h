#pragma once

#include "runtime/Audio.h"
#include "runtime/System.h"

namespace duskmoor {

// For a stage that only plays clips: no screen, no sound, nothing to quit.
class NullDevice : public System, public Audio {
 public:
  ScreenSize screenSize() const override { return {800, 480}; }
  std::string cpuArchitecture() const override { return ""; }
  std::filesystem::path movieFolder() const override { return {}; }
  void keepAwake() override {}
  void showPointer() override {}
  void openLink(const std::string& /*url*/) override {}
  void reclaimMemory() override {}
  void reportError(const std::string& /*message*/) override {}
  void quit() override {}

  std::shared_ptr<SoundChannel> play(const LibrarySound& /*sound*/, int /*repeats*/,
                                     SoundTransform /*transform*/) override {
    return nullptr;
  }
  void stopAll() override {}
};

}  // namespace duskmoor
