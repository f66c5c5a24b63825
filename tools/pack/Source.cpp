/*
 * Turns YAML files into trees of `Node` that carry their file and line, so that a later check can
 * point at the place in error. `load` reads the text and `convert` builds the tree; values are
 * checked only when an accessor asks for them, and a bad one throws `DataError` through `fail`. A
 * map keeps `keys` and `items` in step by index, in the order they were written. Templates are
 * filled in on copies, which leaves the loaded tree as it was.
 */
#include "pack/Source.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace duskmoor::pack {

namespace {

const std::regex parameter(R"(\$(\w+)|\$\{(\w+)\})");

bool contains(const std::vector<std::string_view>& list, std::string_view word) {
  return std::ranges::find(list, word) != list.end();
}

std::string joined(const std::vector<std::string_view>& list) {
  std::string text;
  for (const std::string_view word : list) text.append(text.empty() ? "" : ", ").append(word);
  return text;
}

Node convert(const YAML::Node& yaml, Where where) {
  // The parser counts lines from 0. An empty value keeps the line passed in, which for a map entry
  // is that of its key.
  if (!yaml.IsNull()) where.line = yaml.Mark().line + 1;
  Node node{.where = where};
  if (yaml.IsScalar()) {
    node.kind = Node::Kind::word;
    node.value = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::list;
    for (const YAML::Node& item : yaml) node.items.push_back(convert(item, where));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::map;
    for (const auto& entry : yaml) {
      const Node key = convert(entry.first, where);
      // `set` would silently replace the first value, so a repeated key has to be caught before
      // it.
      if (std::ranges::count(node.keys, key.word()) > 0) key.fail("\"" + key.value + "\" is given twice");
      node.set(key.value, convert(entry.second, key.where));
    }
  }
  return node;
}

const Node& argument(const std::smatch& match, const Node& user, const Node::Arguments& arguments) {
  const auto found = arguments.find(match[1].matched ? match[1].str() : match[2].str());
  if (found == arguments.end()) user.fail(match.str() + " is not one of the params");
  return found->second;
}

// Replaced text goes to `filled` and is not searched again, so a `$` inside an argument stays as
// it is. Names take in letters, digits and underscores: with n = 3, "${n}_up" gives "3_up", but
// "$n_up" asks for n_up. An empty argument leaves no text, and a list or map fails.
std::string fillIn(std::string text, const Node& user, const Node::Arguments& arguments) {
  std::string filled;
  for (std::smatch match; text.find('$') != std::string::npos && std::regex_search(text, match, parameter);
       text = match.suffix()) {
    const Node& value = argument(match, user, arguments);
    filled += match.prefix().str() + (value ? value.word() : "");
  }
  return filled + text;
}

}  // namespace

std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw DataError({file}, "cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

Node Node::load(const std::filesystem::path& file) {
  try {
    return convert(YAML::Load(readFile(file)), {file});
  } catch (const YAML::Exception& error) {
    throw DataError({file, error.mark.line + 1}, error.msg);
  }
}

const Node& Node::operator[](std::string_view key) const {
  // One shared empty node stands for a missing key. It has no keys itself, so lookups can be
  // chained without a check at each step.
  static const Node nothing;
  const auto found = std::ranges::find(keys, key);
  return found == keys.end() ? nothing : items[found - keys.begin()];
}

// A key that is already there keeps its position and only its value changes, so the two vectors
// stay the same length.
void Node::set(const std::string& key, Node item) {
  kind = Kind::map;
  const auto found = std::ranges::find(keys, key);
  if (found != keys.end()) {
    items[found - keys.begin()] = std::move(item);
    return;
  }
  keys.push_back(key);
  items.push_back(std::move(item));
}

Node Node::mapOf(const std::string& key, const Node& item) {
  Node map{.where = item.where};
  map.set(key, item);
  return map;
}

Node Node::with(const Node& more) const {
  Node map = *this;
  // An entry left empty in `more` also replaces the one here, which clears it.
  more.forEachEntry([&](const std::string& key, const Node& item) { map.set(key, item); });
  return map;
}

Node Node::only(const std::vector<std::string_view>& wanted) const {
  // The kind is set here so that the result is a map, and tests as given, even if no key is found.
  Node part{.kind = Kind::map, .where = where};
  forEachEntry([&](const std::string& key, const Node& item) {
    if (contains(wanted, key)) part.set(key, item);
  });
  return part;
}

Node Node::without(const std::vector<std::string_view>& unwanted) const {
  Node part{.kind = Kind::map, .where = where};
  forEachEntry([&](const std::string& key, const Node& item) {
    if (!contains(unwanted, key)) part.set(key, item);
  });
  return part;
}

bool Node::hasAny(const std::vector<std::string_view>& wanted) const {
  return std::ranges::any_of(wanted, [&](std::string_view key) { return static_cast<bool>((*this)[key]); });
}

void Node::rejectKeysBut(const std::vector<std::string_view>& known) const {
  forEachEntry([&](const std::string& key, const Node& item) {
    if (!contains(known, key)) item.fail("unknown key \"" + key + "\"; expected one of " + joined(known));
  });
}

std::vector<Node> Node::flattened() const {
  // A map counts as a single value. [a, [b, []]] gives a and b.
  if (!isList()) return *this ? std::vector{*this} : std::vector<Node>();
  std::vector<Node> all;
  for (const Node& item : items) std::ranges::move(item.flattened(), std::back_inserter(all));
  return all;
}

const std::string& Node::word() const {
  if (!isWord()) fail("expected a single word");
  return value;
}

double Node::number() const {
  double number = 0;
  // `from_chars` takes no plus sign, so one is skipped. Reading has to stop at the very end, which
  // refuses "12px". A list or map has no text in `value` and fails too.
  const char* end = value.data() + value.size();
  const char* start = value.data() + (value.starts_with('+') ? 1 : 0);
  if (value.empty() || std::from_chars(start, end, number).ptr != end || !std::isfinite(number)) {
    fail("expected a number" + (isWord() ? ", not \"" + value + "\"" : ""));
  }
  return number;
}

int Node::frame() const {
  const double frame = number();
  if (frame < 1 || frame > 100000 || frame != std::floor(frame)) fail("expected a frame number, from 1");
  return static_cast<int>(frame);
}

bool Node::flag(bool fallback) const {
  return *this ? choice({"false", "true"}) == 1 : fallback;
}

std::vector<double> Node::numbers(std::size_t count) const {
  if (!isList() || items.size() != count) fail("expected a list of " + std::to_string(count) + " numbers");
  std::vector<double> numbers;
  for (const Node& item : items) numbers.push_back(item.number());
  return numbers;
}

Point Node::point() const {
  const std::vector<double> pair = numbers(2);
  return {pair[0], pair[1]};
}

unsigned Node::colour() const {
  // Short colours double each digit: "#3af" becomes 33aaff. Without quotes YAML takes the # for a
  // comment and the value is empty, on which `substr(1)` would throw an error without a place.
  std::string digits = value.empty() ? "" : value.substr(1);
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  unsigned colour = 0;
  const char* end = digits.data() + digits.size();
  if (!value.starts_with('#') || digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end) {
    fail("expected a colour in quotes, such as \"#35203f\"");
  }
  return colour;
}

int Node::choice(const std::vector<std::string_view>& choices) const {
  const auto found = std::ranges::find(choices, value);
  if (found == choices.end()) fail("expected one of " + joined(choices));
  return static_cast<int>(found - choices.begin());
}

Node Node::filledIn(const Arguments& arguments) const {
  // A value that is one parameter and nothing else becomes the argument itself, of whatever kind
  // and with its own place: with box = [1, 2], "$box" gives the list, while "a$box" fails because
  // a list is not a word.
  if (std::smatch match; value.starts_with('$') && std::regex_match(value, match, parameter)) {
    return argument(match, *this, arguments);
  }
  Node filled{.kind = kind, .where = where, .value = fillIn(value, *this, arguments)};
  for (const Node& item : items) filled.items.push_back(item.filledIn(arguments));
  for (const std::string& key : keys) filled.keys.push_back(fillIn(key, *this, arguments));
  return filled;
}

}  // namespace duskmoor::pack
