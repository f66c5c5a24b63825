/*
 * Answers the game's questions about the device with values given at construction, and turns its
 * requests into flags, counts and lists that can be read afterwards. Nothing is carried out: quit,
 * for one, sets a flag and the program runs on.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/WebLink.h"
#include "runtime/System.h"

namespace duskmoor {

// A device that only notes what it is asked to do.
struct RecordingSystem : System {
  ScreenSize size;
  std::string cpu;
  std::filesystem::path movies;

  std::vector<std::string> links;
  std::vector<std::string> errors;
  bool awake = false;
  bool pointerShown = false;
  bool hasQuit = false;
  int reclaims = 0;

  RecordingSystem(ScreenSize size, std::string cpu, std::filesystem::path movies)
      : size(size), cpu(std::move(cpu)), movies(std::move(movies)) {}

  ScreenSize screenSize() const override { return size; }
  std::string cpuArchitecture() const override { return cpu; }
  std::filesystem::path movieFolder() const override { return movies; }

  void keepAwake() override { awake = true; }
  void showPointer() override { pointerShown = true; }
  void openLink(const std::string& url) override {
    // Checked before it is noted, so an address refused with an exception never gets into links.
    requireWebLink(url);
    links.push_back(url);
  }
  void reclaimMemory() override { ++reclaims; }
  void reportError(const std::string& message) override { errors.push_back(message); }
  void quit() override { hasQuit = true; }
};

}  // namespace duskmoor
