/*
 * Answers small questions about movie data and precomputes what playback would otherwise work out
 * on each tick. `derive` turns the stored layers and motions into lists of the frames on which
 * something changes. It appends to `showFrames`, so it should run once on freshly read data.
 */
#include "runtime/MovieData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace duskmoor {

Rgb tinted(Rgb colour, Rgb tint) {
  Rgb product = 0;
  for (const unsigned shift : {0U, 8U, 16U}) {
    // Each channel is multiplied as a share of 255 and rounded down: 128 by 128 gives 64, and
    // white leaves a colour as it is.
    product |= ((colour >> shift & 255U) * (tint >> shift & 255U) / 255U) << shift;
  }
  return product;
}

int Picture::maskColumns() const {
  // Rounded up, so a strip narrower than a cell still gets a column: a width of 5 makes 3.
  return static_cast<int>(std::ceil(bounds.width() / maskCell));
}

int Picture::maskRows() const {
  return static_cast<int>(std::ceil(bounds.height() / maskCell));
}

bool Layer::existsOn(int frame) const {
  return frames.empty() || std::ranges::any_of(frames, [&](const FrameRange& range) { return range.contains(frame); });
}

std::optional<int> Symbol::findFrame(std::string_view labelOrDigits) const {
  // Labels come first, so a label "3" wins over frame 3.
  const auto label = std::ranges::find(labels, labelOrDigits, &Label::name);
  if (label != labels.end()) return label->frame;
  int number = 0;
  const char* end = labelOrDigits.data() + labelOrDigits.size();
  // The whole text must be digits. Empty text and numbers too big for an int leave `number` at 0,
  // which the range test refuses.
  const bool isNumber = std::from_chars(labelOrDigits.data(), end, number).ptr == end;
  return isNumber && number >= 1 && number <= frames ? std::optional(number) : std::nullopt;
}

void MovieData::derive() {
  for (Motion& motion : motions) {
    for (const auto& [name, animation] : motion.parts) {
      for (const ShowKey& key : animation.shows) motion.showFrames.push_back(key.frame);
    }
    // The parts were visited by name, so their frames are still mixed.
    std::ranges::sort(motion.showFrames);
  }
  for (Symbol& symbol : symbols) {
    symbol.layersChange = std::ranges::any_of(
        symbol.layers, [](const Layer& layer) { return !layer.frames.empty() || layer.animation.shows.size() > 1; });
    if (!symbol.layersChange) continue;
    // Frames count from 1, hence the extra element. Frame 1 stays true, as it has no frame before
    // it to compare with.
    symbol.layersChangeOn.assign(static_cast<std::size_t>(symbol.frames) + 1, true);
    for (int frame = 2; frame <= symbol.frames; ++frame) {
      symbol.layersChangeOn[frame] = std::ranges::any_of(symbol.layers, [&](const Layer& layer) {
        // Keys may lie between frames: one at 4.5 takes effect on stepping from 4 to 5.
        const auto keyedNow = [&](const ShowKey& key) { return key.frame > frame - 1 && key.frame <= frame; };
        return layer.existsOn(frame) != layer.existsOn(frame - 1) ||
               (layer.animation.shows.size() > 1 && std::ranges::any_of(layer.animation.shows, keyedNow));
      });
    }
  }
}

}  // namespace duskmoor
