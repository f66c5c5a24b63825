#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace duskmoor {

// Gives the same numbers for a seed on every platform, which the standard distributions do not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double next() { return static_cast<double>(engine_() >> 11U) * 0x1.0p-53; }

  std::size_t index(std::size_t count) { return static_cast<std::size_t>(next() * static_cast<double>(count)); }

  // Takes one entry out of the pool, so that none comes twice.
  template <class T>
  T draw(std::vector<T>& pool) {
    if (pool.empty()) throw std::logic_error("cannot draw from an empty pool");
    const auto chosen = pool.begin() + static_cast<std::ptrdiff_t>(index(pool.size()));
    T entry = std::move(*chosen);
    pool.erase(chosen);
    return entry;
  }

  // `last` comes once the pool is empty.
  template <class T>
  T drawOr(std::vector<T>& pool, std::type_identity_t<T> last) {
    return pool.empty() ? last : draw(pool);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace duskmoor
