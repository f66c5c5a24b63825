/*
 * Checks decoded movie data before anything plays it, and throws at the first rule that is broken.
 * Pictures, motions and symbols are each tested against the tables they refer to. Symbols are
 * taken in stored order, and each may refer only to earlier ones, which rules out cycles and lets
 * the nesting depth be computed in one pass. The derived fields are not looked at.
 */
#include "runtime/MovieCheck.h"

#include <algorithm>

#include "runtime/Archive.h"

namespace duskmoor {

namespace {

constexpr int largestSide = 8192;
constexpr int deepestNesting = 64;

void require(bool holds, const char* what) {
  if (!holds) throw LoadError(std::string("the movie has a bad ") + what);
}

// The sign is tested before the cast, which would turn a negative index into a huge one.
bool isIndex(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Frames count from 1 and both ends belong to the range. The end may lie beyond the symbol's last
// frame.
bool isRange(const FrameRange& range) {
  return range.first >= 1 && range.first <= range.last;
}

void checkPicture(const MovieData& data, const Picture& picture) {
  require(isIndex(picture.page, data.pages.size()), "picture");
  const Page& page = data.pages[picture.page];
  const Rect wholePage{0, 0, static_cast<double>(page.width), static_cast<double>(page.height)};
  // Cutting the source to the page must leave it unchanged, which holds only if it lies wholly
  // inside.
  require(!picture.source.empty() && picture.source.intersected(wholePage) == picture.source, "picture");
  // The size limit also keeps the mask arithmetic within an int: at most 4096 by 4096 cells, about
  // 16.8 million bits. This must therefore come before the mask check.
  require(!picture.bounds.empty() && picture.bounds.width() <= largestSide && picture.bounds.height() <= largestSide,
          "picture");
  // Bounds that are not empty need at least one byte, so this tests the index of the last one.
  require(picture.mask >= 0 && isIndex(picture.mask + picture.maskBytes() - 1, data.masks.size()), "mask");
}

void checkAnimation(const Animation& animation) {
  for (const Track& track : animation.tracks) {
    // The property was read as a bare number. The test relies on `x` being the first enumerator
    // and `squashY` the last, so a new one at either end must be reflected here.
    require(track.property >= Property::x && track.property <= Property::squashY, "track");
    // A track needs a key, while `shows` may be empty. Two keys on the same frame pass.
    require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Key::frame), "track");
  }
  require(std::ranges::is_sorted(animation.shows, {}, &ShowKey::frame), "track");
}

// `depths` holds those of the symbols before it. Returns how deep its clips nest.
int checkSymbol(const MovieData& data, const Symbol& symbol, const std::vector<int>& depths) {
  require(symbol.frames >= 1, "timeline");
  require(!symbol.picture || isIndex(*symbol.picture, data.pictures.size()), "picture");
  for (const Label& label : symbol.labels) require(label.frame >= 1 && label.frame <= symbol.frames, "label");
  for (const Limb& limb : symbol.limbs) require(limb.upperLength > 0 && limb.lowerLength > 0, "limb");
  for (const MotionUse& use : symbol.motions) {
    require(isIndex(use.motion, data.motions.size()) && (!use.during || isRange(*use.during)), "motion");
  }
  if (symbol.field) {
    // Glyphs are matched to letters by position, so there must be exactly as many as the alphabet
    // has.
    require(symbol.field->glyphs.size() == TextField::alphabet.size(), "text field");
    require(symbol.field->text.find_first_not_of(TextField::alphabet) == std::string::npos, "text field");
    for (const Glyph& glyph : symbol.field->glyphs) require(isIndex(glyph.picture, data.pictures.size()), "glyph");
  }

  int layerDepth = 0;
  for (const Layer& layer : symbol.layers) {
    // `depths.size()` is this symbol's own index, so a reference to itself or to a later symbol
    // fails here, before `depths` is indexed with it.
    require(isIndex(layer.symbol, depths.size()) && std::ranges::all_of(layer.frames, isRange), "layer");
    checkAnimation(layer.animation);
    layerDepth = std::max(layerDepth, depths[layer.symbol]);
  }
  int attachedDepth = 0;
  for (const Attachment& attachment : symbol.attachments) {
    require(isIndex(attachment.symbol, depths.size()), "attachment");
    attachedDepth = std::max(attachedDepth, depths[attachment.symbol]);
  }
  // The two depths add up, which allows for an attachment hanging below the deepest layer: layers
  // 3 deep and attachments 2 deep make 6.
  const int depth = 1 + layerDepth + attachedDepth;
  require(depth <= deepestNesting, "nesting of clips");
  return depth;
}

}  // namespace

void checkMovie(const MovieData& data) {
  require(data.tickRate >= 1 && data.tickRate <= 1000, "tick rate");
  for (const Page& page : data.pages) require(page.width <= largestSide && page.height <= largestSide, "page");
  for (const Picture& picture : data.pictures) checkPicture(data, picture);
  for (const Motion& motion : data.motions) {
    require(motion.frames >= 1, "motion");
    for (const auto& [name, animation] : motion.parts) checkAnimation(animation);
  }
  std::vector<int> depths;
  // The depth is appended only after the call returns, so each symbol sees just those before it.
  for (const Symbol& symbol : data.symbols) depths.push_back(checkSymbol(data, symbol, depths));
  for (const auto& [name, index] : data.symbolNames) require(isIndex(index, data.symbols.size()), "name");
  for (const auto& [name, index] : data.motionNames) require(isIndex(index, data.symbols.size()), "name");
}

}  // namespace duskmoor
