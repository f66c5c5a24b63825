#pragma once

#include <filesystem>
#include <memory>

#include "runtime/Stage.h"

namespace duskmoor {

// Takes pictures of a stage with the game's own renderer. It needs no display, and starts no video until the first.
class Camera {
 public:
  explicit Camera(ScreenSize size);
  ~Camera();

  void savePng(const Stage& stage, const std::filesystem::path& file);

 private:
  struct Studio;

  ScreenSize size_;
  std::unique_ptr<Studio> studio_;
};

}  // namespace duskmoor
