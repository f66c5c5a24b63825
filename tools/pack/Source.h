#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace duskmoor::pack {

struct Where {
  std::string file;
  int line = 0;

  // The name that things in this file are known under.
  std::string folder() const { return std::filesystem::path(file).parent_path().filename(); }
  std::string text() const { return file + ":" + std::to_string(line); }
};

class DataError : public std::runtime_error {
 public:
  DataError(const Where& where, const std::string& what) : std::runtime_error(where.text() + ": " + what) {}
};

std::string readFile(const std::filesystem::path& file);
std::vector<std::string> words(const std::string& text);

// A YAML value that remembers where it was written, also once a template has carried it elsewhere.
struct Node {
  enum class Kind { nothing, word, list, map };
  using Arguments = std::map<std::string, Node>;

  Kind kind = Kind::nothing;
  Where where;
  std::string value;
  std::vector<Node> items;        // of a list, or the values of a map
  std::vector<std::string> keys;  // of a map

  static Node load(const std::filesystem::path& file);
  static Node wordOf(std::string value, Where where) { return {Kind::word, std::move(where), std::move(value)}; }
  static Node mapOf(const std::string& key, const Node& item);

  explicit operator bool() const { return kind != Kind::nothing; }
  bool isWord() const { return kind == Kind::word; }
  bool isList() const { return kind == Kind::list; }
  bool isMap() const { return kind == Kind::map; }
  [[noreturn]] void fail(const std::string& what) const { throw DataError(where, what); }

  // Nothing, if there is no such key.
  const Node& operator[](std::string_view key) const;
  void set(const std::string& key, Node item);
  // Where both have a key, `more` wins.
  Node with(const Node& more) const;
  Node only(const std::vector<std::string_view>& wanted) const;
  Node without(const std::vector<std::string_view>& unwanted) const;
  // Keys that are given but left empty do not count.
  bool hasAny(const std::vector<std::string_view>& wanted) const;
  void rejectKeysBut(const std::vector<std::string_view>& known) const;

  template <class Visit>
  void forEachEntry(Visit visit) const {
    if (*this && !isMap()) fail("expected a map");
    for (std::size_t index = 0; index < keys.size(); ++index) visit(keys[index], items[index]);
  }

  // The items of a list and of the lists in it, without the empty ones; or a single value alone.
  std::vector<Node> flattened() const;
  const std::string& word() const;
  double number() const;
  double numberOr(double fallback) const { return *this ? number() : fallback; }
  int frame() const;
  bool flag(bool fallback = false) const;
  std::vector<double> numbers(std::size_t count) const;
  Point point() const;
  unsigned colour() const;
  // The position of the word among the choices.
  int choice(const std::vector<std::string_view>& choices) const;

  // With every $name replaced.
  Node filledIn(const Arguments& arguments) const;
};

}  // namespace duskmoor::pack
