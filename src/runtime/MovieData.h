#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Ease.h"
#include "runtime/Geometry.h"

// What a movie file holds: data that all playing clips share and none changes. Things refer to each other by
// their index in MovieData, and a symbol only to earlier symbols.
namespace duskmoor {

using Rgb = std::uint32_t;  // 0xRRGGBB
inline constexpr Rgb white = 0xffffff;

Rgb tinted(Rgb colour, Rgb tint);

// A PNG with straight alpha that holds pictures.
struct Page {
  std::string file;
  int width = 0;
  int height = 0;
};

struct Picture {
  static constexpr int maskCell = 2;  // points

  int page = 0;
  Rect source;              // pixels of the page
  Rect bounds;              // points around the origin
  bool opaque = false;      // needs no blending
  int mask = 0;             // its first byte in the movie's masks: one bit for each cell, row by row
  std::vector<Rect> cores;  // parts of `bounds` that hide what is behind them, the largest first
  std::vector<Rect> gaps;   // parts that show nothing

  int maskColumns() const;
  int maskRows() const;
  int maskBytes() const { return (maskColumns() * maskRows() + 7) / 8; }
};

struct Glyph {
  int picture = 0;
  double advance = 0;
};

struct TextField {
  static constexpr std::string_view alphabet = "0123456789:";

  std::string text;
  double anchor = 0;          // the share of the text's width that lies left of the origin
  std::vector<Glyph> glyphs;  // one for each letter of the alphabet
};

enum class Property { x, y, scaleX, scaleY, rotation, opacity, z, moveX, moveY, turn, squashX, squashY };

struct Key {
  double frame = 1;
  std::optional<double> value;  // none: what the property would be without this track
  Ease ease = Ease::inOut;      // of the way here
};

struct Track {
  Property property = Property::x;
  std::vector<Key> keys;
};

struct ShowKey {
  double frame = 1;
  std::string label;  // or a frame number in digits
};

// How one clip changes over time.
struct Animation {
  std::vector<Track> tracks;
  std::vector<ShowKey> shows;
};

// Animations for the named clips inside whichever clip plays it.
struct Motion {
  int frames = 1;
  bool loops = false;
  std::map<std::string, Animation, std::less<>> parts;

  std::vector<double> showFrames;  // derived: where any part changes its frame, in order
};

struct FrameRange {
  int first = 1;
  int last = 1;

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

struct MotionUse {
  int motion = 0;
  std::optional<FrameRange> during;
};

enum class Presses {
  none,      // presses pass through the clip and its children
  whole,     // a press anywhere on it reports the clip itself
  children,  // its named children take presses, its own drawing does not
  all,
};

struct Layer {
  int symbol = 0;
  std::string name;
  std::vector<FrameRange> frames;  // empty: all
  Placement placement;
  Point pivot;
  Animation animation;
  Rgb tint = white;
  std::optional<Presses> presses;  // in place of the symbol's
  bool visible = true;
  bool upright = false;
  bool isAnimation = false;  // the first layer of a state

  bool existsOn(int frame) const;
};

struct Attachment {
  std::string socket;
  int symbol = 0;
};

struct Limb {
  std::string upper;
  std::string lower;
  std::string end;
  std::string target;
  double upperLength = 1;
  double lowerLength = 1;
  Point elbow;
};

struct Label {
  std::string name;
  int frame = 1;
};

struct Symbol {
  int frames = 1;
  bool loops = false;
  bool stopped = false;
  std::vector<int> stops;
  std::vector<Label> labels;  // in order of frame
  std::vector<Layer> layers;
  std::vector<MotionUse> motions;
  std::vector<Attachment> attachments;
  std::vector<Limb> limbs;
  std::optional<int> picture;
  std::optional<Rect> area;
  std::optional<TextField> field;
  std::optional<Rect> crop;
  Presses presses = Presses::all;
  bool handCursor = false;

  bool layersChange = false;         // derived: some come, go or change their frame as it plays
  std::vector<bool> layersChangeOn;  // derived, by frame: whether stepping onto it from the one before changes any

  std::optional<int> findFrame(std::string_view labelOrDigits) const;
};

struct MovieData {
  int tickRate = 1;
  std::vector<Page> pages;
  std::vector<Picture> pictures;
  std::vector<Motion> motions;
  std::vector<Symbol> symbols;
  std::map<std::string, int, std::less<>> symbolNames;
  std::map<std::string, int, std::less<>> motionNames;  // each an empty symbol that plays the motion
  std::vector<std::string> sounds;
  std::vector<std::uint8_t> masks;

  // Fills in the fields that are not stored, and that spare most ticks most of their work.
  void derive();
};

}  // namespace duskmoor
