#include "platform/WebLink.h"

#include <algorithm>

#include "runtime/System.h"

namespace duskmoor {

void requireWebLink(const std::string& url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  const bool printable = std::ranges::all_of(url, [](char letter) { return letter >= ' ' && letter <= '~'; });
  if (!web || !printable) throw SecurityError("not a web link: " + url);
}

}  // namespace duskmoor
