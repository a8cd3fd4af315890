// The pieces of the C++20 library that the browser toolchain's older libc++ lacks (the range
// algorithms, floating-point to_chars), given the standard's meaning so the game builds unchanged.
// Force-included into every file of the browser build, and only there.
#pragma once

#include <version>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>

namespace std {

// Shortest "%g" text that reads back as the same value, as std::to_chars promises.
inline to_chars_result to_chars(char* first, char* last, double value) {
    // The longest text, such as -1.7976931348623157e+308, takes 24 characters and a terminator, so
    // 32 bytes hold every double.
    char buffer[32];
    int length = 0;
    // 17 significant digits tell any two doubles apart, so the loop ends with an exact text at the
    // latest there: 0.1 stops at precision 1, 0.1 + 0.2 needs all 17. NaN equals nothing, so it
    // runs to the end and still leaves its text in the buffer.
    for (int precision = 1; precision <= 17; ++precision) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    // A text that does not fit writes nothing to the caller's range.
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    // The returned pointer is one past the last character; no terminator is written.
    return {std::copy(buffer, buffer + length, first), errc{}};
}

namespace ranges {

// Stops at the first item whose projected value passes; an empty range gives false.
template <class Range, class Pred, class Proj = std::identity>
bool any_of(Range&& range, Pred pred, Proj proj = {}) {
    for (auto&& item : range) {
        if (std::invoke(pred, std::invoke(proj, item))) return true;
    }
    return false;
}

// Stops at the first item that fails; an empty range gives true.
template <class Range, class Pred, class Proj = std::identity>
bool all_of(Range&& range, Pred pred, Proj proj = {}) {
    for (auto&& item : range) {
        if (!std::invoke(pred, std::invoke(proj, item))) return false;
    }
    return true;
}

template <class Range, class Pred, class Proj = std::identity>
bool none_of(Range&& range, Pred pred, Proj proj = {}) {
    // The qualified name keeps the iterator-pair std::any_of out of the overloads considered.
    return !ranges::any_of(range, pred, proj);
}

template <class Range, class Pred, class Proj = std::identity>
auto count_if(Range&& range, Pred pred, Proj proj = {}) {
    std::ptrdiff_t n = 0;
    for (auto&& item : range) {
        if (std::invoke(pred, std::invoke(proj, item))) ++n;
    }
    return n;
}

template <class Range, class T, class Proj = std::identity>
auto count(Range&& range, const T& value, Proj proj = {}) {
    std::ptrdiff_t n = 0;
    for (auto&& item : range) {
        if (std::invoke(proj, item) == value) ++n;
    }
    return n;
}

// Gives the end iterator when nothing matches. The result points into the range, so the range must
// outlive it.
template <class Range, class T, class Proj = std::identity>
auto find(Range&& range, const T& value, Proj proj = {}) {
    auto it = std::begin(range);
    for (; it != std::end(range); ++it) {
        if (std::invoke(proj, *it) == value) break;
    }
    return it;
}

template <class Range, class Pred, class Proj = std::identity>
auto find_if(Range&& range, Pred pred, Proj proj = {}) {
    auto it = std::begin(range);
    for (; it != std::end(range); ++it) {
        if (std::invoke(pred, std::invoke(proj, *it))) break;
    }
    return it;
}

template <class Range, class Out, class Pred, class Proj = std::identity>
auto copy_if(Range&& range, Out out, Pred pred, Proj proj = {}) {
    for (auto&& item : range) {
        // The projection only feeds the test; the item itself is what gets copied. The output
        // needs room for every match, or an inserting iterator.
        if (std::invoke(pred, std::invoke(proj, item))) *out++ = item;
    }
    struct Result {
        decltype(std::begin(range)) in;
        Out out;
    };
    return Result{std::end(range), out};
}

// Orders items by their projected values, which needs random-access iterators. Items that compare
// equal may change places.
template <class Range, class Compare = std::less<>, class Proj = std::identity>
auto sort(Range&& range, Compare compare = {}, Proj proj = {}) {
    std::sort(std::begin(range), std::end(range),
              [&](auto&& a, auto&& b) { return std::invoke(compare, std::invoke(proj, a), std::invoke(proj, b)); });
    return std::end(range);
}

}  // namespace ranges
}  // namespace std

#endif
