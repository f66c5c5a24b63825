#pragma once

#include <string>

namespace duskmoor {

// Throws SecurityError unless this is an http or https link. The system would open files and programs just as gladly.
void requireWebLink(const std::string& url);

}  // namespace duskmoor
