/*
 * Turns movie data into JSON bytes and back. Each record has one `fields` list that both
 * directions walk, so writing and reading cannot disagree about the order. Templates pick the form
 * by type: records and vectors become arrays, maps become objects, and an absent optional becomes
 * null. Decoding parses, attaches the masks, checks the result and only then derives the remaining
 * fields. Damaged JSON leaves here as a `LoadError`.
 */
#include "runtime/MovieFormat.h"

#include <nlohmann/json.hpp>
#include <tuple>

#include "runtime/MovieCheck.h"

namespace duskmoor::format {

namespace {

using nlohmann::json;

// Values are known only by their position, so moving, inserting or removing a field changes the
// format.
constexpr int version = 2;

// A record is stored as the array of these fields, which parses several times faster than an object would.
// clang-format off
auto fields(Point& v) { return std::tie(v.x, v.y); }
auto fields(Rect& v) { return std::tie(v.left, v.top, v.right, v.bottom); }
auto fields(Placement& v) { return std::tie(v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.opacity, v.z); }
auto fields(Page& v) { return std::tie(v.file, v.width, v.height); }
auto fields(Picture& v) { return std::tie(v.page, v.source, v.bounds, v.mask, v.opaque, v.cores, v.gaps); }
auto fields(Glyph& v) { return std::tie(v.picture, v.advance); }
auto fields(TextField& v) { return std::tie(v.text, v.anchor, v.glyphs); }
auto fields(Key& v) { return std::tie(v.frame, v.value, v.ease); }
auto fields(Track& v) { return std::tie(v.property, v.keys); }
auto fields(ShowKey& v) { return std::tie(v.frame, v.label); }
auto fields(Animation& v) { return std::tie(v.tracks, v.shows); }
// `showFrames` is left out because `derive` rebuilds it.
auto fields(Motion& v) { return std::tie(v.frames, v.loops, v.parts); }
auto fields(FrameRange& v) { return std::tie(v.first, v.last); }
auto fields(MotionUse& v) { return std::tie(v.motion, v.during); }
auto fields(Attachment& v) { return std::tie(v.socket, v.symbol); }
auto fields(Limb& v) { return std::tie(v.upper, v.lower, v.end, v.target, v.upperLength, v.lowerLength, v.elbow); }
auto fields(Label& v) { return std::tie(v.name, v.frame); }
// clang-format on

auto fields(Layer& v) {
  // The order is that of the file, not of the struct. Only defaults at the end are dropped, so
  // fields that are seldom set cost least when they stand last.
  return std::tie(v.symbol, v.name, v.frames, v.isAnimation, v.placement, v.animation, v.pivot, v.upright, v.presses,
                  v.tint, v.visible);
}

auto fields(Symbol& v) {
  return std::tie(v.picture, v.layers, v.frames, v.motions, v.attachments, v.loops, v.stops, v.stopped, v.labels,
                  v.presses, v.limbs, v.area, v.field, v.crop, v.handCursor);
}

auto fields(MovieData& v) {
  // `masks` is missing on purpose: those bytes travel as a separate argument of `decode`.
  return std::tie(v.tickRate, v.pages, v.pictures, v.motions, v.symbols, v.symbolNames, v.motionNames, v.sounds);
}

// The overloads of `fields` must stand above this, since the record types live in the outer
// namespace and argument lookup would not find them here.
template <class T>
concept Record = requires(T& value) {
  fields(value);
};
template <class T>
concept Optional = requires(T& value) {
  value.has_value();
};
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
// Only real vectors match. A string has a `value_type` too, but must stay a single value.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
json write(T& value);

template <Record T>
json writeFields(T& record) {
  // The explicit `array_t` keeps this an array: a bare brace list of pairs that start with strings
  // would become an object.
  return std::apply([](auto&... field) { return json(json::array_t{write(field)...}); }, fields(record));
}

template <class T>
json write(T& value) {
  if constexpr (Record<T>) {
    // Trailing defaults are left out.
    static const json defaults = [] {
      T blank;
      // Calls `writeFields` and not `write`, which would enter this same static while it is being
      // initialised.
      return writeFields(blank);
    }();
    json array = writeFields(value);
    while (!array.empty() && array.back() == defaults[array.size() - 1]) array.erase(array.size() - 1);
    return array;
  } else if constexpr (Optional<T>) {
    return value ? write(*value) : json();
  } else if constexpr (Map<T>) {
    json object = json::object();
    for (auto& [key, item] : value) object[key] = write(item);
    return object;
  } else if constexpr (List<T>) {
    json array = json::array();
    for (auto& item : value) array.push_back(write(item));
    return array;
  } else if constexpr (std::is_floating_point_v<T>) {
    // Whole numbers lose their fraction, so 2.0 is written as 2.
    return value == std::trunc(value) ? json(static_cast<std::int64_t>(value)) : json(value);
  } else {
    return value;
  }
}

template <class T>
void read(const json& from, T& value) {
  if constexpr (Record<T>) {
    const auto& array = from.get_ref<const json::array_t&>();
    std::size_t next = 0;
    // The comma fold runs from left to right, so `next` keeps step with the fields. Those past the
    // end of the array keep their defaults, matching what `write` left out, and surplus elements
    // are ignored.
    std::apply([&](auto&... field) { ((next < array.size() ? read(array[next++], field) : void()), ...); },
               fields(value));
  } else if constexpr (Optional<T>) {
    if (!from.is_null()) read(from, value.emplace());
  } else if constexpr (Map<T>) {
    for (const auto& [key, item] : from.get_ref<const json::object_t&>()) read(item, value[key]);
  } else if constexpr (List<T>) {
    value.reserve(from.size());
    for (const auto& item : from.get_ref<const json::array_t&>()) read(item, value.emplace_back());
  } else {
    // The limit lies below the largest int, 2147483647, so conversion to one cannot overflow. It
    // holds for fractions as well.
    if (from.is_number() && std::abs(from.get<double>()) > 1e9) throw LoadError("a number in the movie is too large");
    from.get_to(value);
  }
}

}  // namespace

Bytes encode(const MovieData& data) {
  // `fields` takes its record by non-const reference, so writing needs a copy it may bind to.
  MovieData copy = data;
  const std::string text = json{{"version", version}, {"movie", write(copy)}}.dump();
  return {text.begin(), text.end()};
}

MovieData decode(const Bytes& clips, Bytes masks) {
  MovieData data;
  try {
    const json document = json::parse(clips);
    // Tested before any record is read, because another layout would put values into the wrong
    // fields.
    if (document.at("version") != version) throw LoadError("the movie is of another version");
    read(document.at("movie"), data);
  } catch (const json::exception& error) {
    throw LoadError(std::string("the movie's clips are damaged: ") + error.what());
  }
  // The masks must be in place before the check, which compares each picture's mask with their
  // size.
  data.masks = std::move(masks);
  checkMovie(data);
  // Runs after the check because it sizes its tables by `frames`, which must be at least 1 by
  // then.
  data.derive();
  return data;
}

}  // namespace duskmoor::format
