#pragma once

#include <string>

#include "drive/HeadlessGame.h"

namespace duskmoor {

// Runs one line of duskmoor-drive's commands (docs/drive.md) and returns its line of JSON. Whatever goes wrong is
// part of the answer.
std::string answerCommand(HeadlessGame& game, const std::string& line);

}  // namespace duskmoor
