/*
 * Keeps handlers in a list of shared entries and copies the list before calling them. A handler
 * added meanwhile waits for the next emit. One removed is marked in the shared entry, so that a
 * copy already being walked skips it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace duskmoor {

// A list of handlers, at most one for each owner. Handlers may add and remove handlers, themselves included.
template <class... Args>
class Signal {
 public:
  // A second handler for the same owner is dropped, and the first stays.
  void add(const void* owner, std::function<void(Args...)> handler) {
    if (std::ranges::none_of(entries_, [&](const auto& entry) { return entry->owner == owner; })) {
      entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
    }
  }

  void remove(const void* owner) {
    std::erase_if(entries_, [&](const auto& entry) {
      entry->removed = entry->owner == owner;
      return entry->removed;
    });
  }

  bool empty() const { return entries_.empty(); }

  void emit(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (!entry->removed) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    const void* owner;
    std::function<void(Args...)> handler;
    bool removed = false;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace duskmoor
