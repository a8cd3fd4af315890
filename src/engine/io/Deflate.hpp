// Raw deflate (RFC 1951) of a text, in one block of the format's fixed codes: repeats found
// within the last 32 KiB become back-references. Small and enough for level texts, which are
// rows of few distinct pairs; any inflater reads the result (a browser's DecompressionStream
// "deflate-raw", zlib with negative window bits).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace combrite {

class Deflate {
public:
    static std::vector<std::uint8_t> compress(std::string_view data);
};

}  // namespace combrite
