#pragma once

#include "pack/Bitmap.h"
#include "pack/Source.h"

namespace duskmoor::pack {

// Words in the game's typeface, in the style that a `text` or `field` clip asks for.
class Lettering {
 public:
  explicit Lettering(const Node& clip);

  // Centred on the origin.
  Bitmap paint(const std::string& text) const;
  double advance(const std::string& text) const;

 private:
  double size_;
  double wrapWidth_;
  unsigned colour_;
  std::optional<unsigned> outline_;
};

}  // namespace duskmoor::pack
