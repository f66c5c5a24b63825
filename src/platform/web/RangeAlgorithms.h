/*
 * Wraps the iterator-pair algorithms of <algorithm> in function objects that take a whole range.
 * Each call hands the range's begin and end to the std function, in most cases with a small lambda
 * that applies the projection before the predicate or comparison sees an item. Those functions
 * want two iterators of one type, so a range whose end is a sentinel of another type does not
 * compile here.
 */
#pragma once

// The C++ library of the browser build's compiler (libc++ 13) has the ranges concepts but not yet the algorithms
// over them. These are the ones that the game uses, with the standard's arguments and results, so that the same
// sources compile for the desktop and the browser. The build includes this file before every source, and it stands
// aside for a library that has them.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {  // NOLINT(cert-dcl58-cpp): fills a gap of an older library, and only there
namespace older_library {

// Holds references to the caller's predicate and projection, so the lambda must not outlive the
// call that made it. std::invoke lets either be a member pointer, such as &Label::name.
template <class Predicate, class Projection>
auto projected(Predicate& predicate, Projection& projection) {
  return [&](auto&& item) -> bool { return std::invoke(predicate, std::invoke(projection, item)); };
}

// Projects both sides, which suits sorting; a search for a bare value has to project the item
// alone.
template <class Compare, class Projection>
auto compared(Compare& compare, Projection& projection) {
  return [&](auto&& left, auto&& right) -> bool {
    return std::invoke(compare, std::invoke(projection, left), std::invoke(projection, right));
  };
}

struct AnyOf {
  template <input_range Range, class Predicate, class Projection = identity>
  constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    return std::any_of(ranges::begin(range), ranges::end(range), projected(predicate, projection));
  }
};

// An empty range gives true, since no item fails.
struct AllOf {
  template <input_range Range, class Predicate, class Projection = identity>
  constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    return std::all_of(ranges::begin(range), ranges::end(range), projected(predicate, projection));
  }
};

struct NoneOf {
  template <input_range Range, class Predicate, class Projection = identity>
  constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    return std::none_of(ranges::begin(range), ranges::end(range), projected(predicate, projection));
  }
};

// Returns the end when nothing matches. For a temporary container borrowed_iterator_t becomes
// ranges::dangling, so the caller gets no iterator into a range that is gone.
struct FindIf {
  template <input_range Range, class Predicate, class Projection = identity>
  constexpr borrowed_iterator_t<Range> operator()(Range&& range, Predicate predicate,
                                                  Projection projection = {}) const {
    return std::find_if(ranges::begin(range), ranges::end(range), projected(predicate, projection));
  }
};

struct Find {
  template <input_range Range, class Value, class Projection = identity>
  constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value, Projection projection = {}) const {
    // The named range goes on as an lvalue, so FindIf gives a real iterator; it turns into
    // dangling on return if the caller's range was a temporary container.
    return FindIf{}(
        range, [&](auto&& item) { return item == value; }, projection);
  }
};

// Finds the first item that the value comes before, so the range must already be in order by the
// projection. With keys 1, 5, 10 and the value 5 it gives the item with 10.
struct UpperBound {
  template <forward_range Range, class Value, class Compare = ranges::less, class Projection = identity>
  constexpr borrowed_iterator_t<Range> operator()(Range&& range, const Value& value, Compare compare = {},
                                                  Projection projection = {}) const {
    // std::upper_bound passes the value on the left and an item on the right, so only the right
    // side is projected.
    return std::upper_bound(ranges::begin(range), ranges::end(range), value, [&](const Value& left, auto&& right) {
      return std::invoke(compare, left, std::invoke(projection, right));
    });
  }
};

struct IsSorted {
  template <forward_range Range, class Compare = ranges::less, class Projection = identity>
  constexpr bool operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    return std::is_sorted(ranges::begin(range), ranges::end(range), compared(compare, projection));
  }
};

struct Sort {
  template <random_access_range Range, class Compare = ranges::less, class Projection = identity>
  constexpr borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {},
                                                  Projection projection = {}) const {
    std::sort(ranges::begin(range), ranges::end(range), compared(compare, projection));
    // std::sort returns nothing, so the end is fetched anew for the result.
    return ranges::end(range);
  }
};

struct StableSort {
  template <random_access_range Range, class Compare = ranges::less, class Projection = identity>
  borrowed_iterator_t<Range> operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    std::stable_sort(ranges::begin(range), ranges::end(range), compared(compare, projection));
    return ranges::end(range);
  }
};

struct Reverse {
  template <bidirectional_range Range>
  constexpr borrowed_iterator_t<Range> operator()(Range&& range) const {
    std::reverse(ranges::begin(range), ranges::end(range));
    return ranges::end(range);
  }
};

}  // namespace older_library

inline constexpr older_library::AnyOf any_of;
inline constexpr older_library::AllOf all_of;
inline constexpr older_library::NoneOf none_of;
inline constexpr older_library::Find find;
inline constexpr older_library::FindIf find_if;
inline constexpr older_library::UpperBound upper_bound;
inline constexpr older_library::IsSorted is_sorted;
inline constexpr older_library::Sort sort;
inline constexpr older_library::StableSort stable_sort;
inline constexpr older_library::Reverse reverse;

}  // namespace std::ranges

#endif
