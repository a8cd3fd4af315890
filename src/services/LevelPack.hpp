// The level texts of a community post as the save keeps them: a pack comes from outside, so it is
// bounded before it is stored, and a save written by an older version is bounded when it is read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace combrite {

class LevelPack {
public:
    static constexpr std::size_t MAX_LEVELS = 100;
    // The texts as the save writes them (escapes and replaced bytes included): a sixth of what a
    // save may hold, so progress always has room beside the largest pack.
    static constexpr std::size_t MAX_STORED_BYTES = 1024 * 1024;

    struct Bounded {
        std::vector<std::string> texts;
        std::size_t left_out = 0;
    };
    // The texts in order without those too large to read as a level, cut before the text that
    // would pass either bound above.
    static Bounded bounded(const std::vector<std::string>& texts);
    // The log line for a pack that lost texts, naming the bounds.
    static std::string cut_line(const Bounded& pack);
};

}  // namespace combrite
