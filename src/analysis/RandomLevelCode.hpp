// The short code that names a random level: its size, its grade and a seed, written with
// symbols that are hard to misread ("M3-8F2K-Q"), so a friend can type it to play the same board.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/LevelGrade.hpp"

namespace combrite {

struct RandomLevelSize {
    char letter;     // Q, S, M or L
    int columns;     // the board's columns
    const char* name;
    std::span<const LevelGrade> grades;  // what the generator makes at this size, easiest first
    // The most hints one deduction may need together: a width a person can hold, as in the
    // vault's folder of that size.
    int widest;
};

class RandomLevelCode {
public:
    static constexpr std::uint32_t SEED_COUNT = 32 * 32 * 32 * 32;  // four symbols of the seed

    // Quick (7 columns), small (11), medium (13) and large (20).
    static std::span<const RandomLevelSize> sizes();
    static const RandomLevelSize* size_of_columns(int columns);

    // Nothing when the size has no such grade or the seed is past SEED_COUNT.
    static std::optional<RandomLevelCode> make(int columns, LevelGrade grade, std::uint32_t seed);
    // Reads a code as a person types it: any case, with or without dashes and spaces, O for 0 and
    // I or L for 1 in the seed. On failure `error` says what is wrong, in words.
    static std::optional<RandomLevelCode> parse(std::string_view text, std::string& error);

    const RandomLevelSize& size() const { return *size_; }
    LevelGrade grade() const { return grade_; }
    std::uint32_t seed() const { return seed_; }
    std::string text() const;  // "M3-8F2K-Q"

private:
    RandomLevelCode(const RandomLevelSize& size, LevelGrade grade, std::uint32_t seed)
        : size_(&size), grade_(grade), seed_(seed) {}

    const RandomLevelSize* size_;
    LevelGrade grade_;
    std::uint32_t seed_;
};

}  // namespace combrite
