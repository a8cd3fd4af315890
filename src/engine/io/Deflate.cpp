// Greedy LZ77 over hash chains, written with the fixed Huffman codes.
#include "io/Deflate.hpp"

#include <algorithm>
#include <array>

namespace combrite {

namespace {

// Compresses a text into a single deflate block. At each position compress looks up earlier places
// with the same three-byte hash, takes the longest repeat found and writes it as a length and
// distance, or else writes the byte itself. The head and previous tables form the chains of
// earlier places, and BitWriter packs the resulting codes into bytes.
constexpr std::size_t WINDOW = 32768;
constexpr std::size_t MIN_MATCH = 3;
constexpr std::size_t MAX_MATCH = 258;
// Bounds the time spent on repetitive input, at the cost of sometimes missing a longer match
// further back.
constexpr int MAX_CHAIN = 64;  // earlier places tried per position
constexpr std::size_t HASH_SIZE = 1 << 14;
constexpr std::size_t NONE = ~std::size_t{0};

constexpr std::array<int, 29> LENGTH_BASE{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LENGTH_EXTRA{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DISTANCE_BASE{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                            33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DISTANCE_EXTRA{0, 0, 0, 0, 1, 1, 2, 2, 3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out from the lowest up; Huffman codes are sent from their highest bit.
class BitWriter {
public:
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bit((value >> i) & 1U);
    }
    void code(std::uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1U);
    }
    std::vector<std::uint8_t> finish() {
        // The last partial byte goes out with its unused high bits at zero. The buffer is moved
        // out, so the writer is finished after this.
        if (used_ > 0) out_.push_back(current_);
        return std::move(out_);
    }

private:
    void bit(std::uint32_t b) {
        current_ = static_cast<std::uint8_t>(current_ | (b << used_));
        if (++used_ == 8) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::vector<std::uint8_t> out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

void literal_or_length(BitWriter& out, int symbol) {
    // The four ranges are the format's fixed code table. Byte 65, for example, becomes 0x30 + 65 =
    // 0x71 in 8 bits.
    if (symbol < 144) out.code(0x30 + symbol, 8);
    else if (symbol < 256) out.code(0x190 + (symbol - 144), 9);
    else if (symbol < 280) out.code(symbol - 256, 7);
    else out.code(0xC0 + (symbol - 280), 8);
}

void match(BitWriter& out, std::size_t length, std::size_t distance) {
    // Finds the largest base not above the length; the remainder goes into extra bits. Length 20
    // takes base 19 at index 12: symbol 269, then 1 in two bits.
    int l = 28;
    while (LENGTH_BASE[l] > static_cast<int>(length)) --l;
    literal_or_length(out, 257 + l);
    out.bits(static_cast<std::uint32_t>(length - LENGTH_BASE[l]), LENGTH_EXTRA[l]);
    int d = 29;
    while (DISTANCE_BASE[d] > static_cast<int>(distance)) --d;
    // Fixed distance codes are plain five-bit numbers. Distance 100 takes base 97: code 13, then 3
    // in five extra bits.
    out.code(static_cast<std::uint32_t>(d), 5);
    out.bits(static_cast<std::uint32_t>(distance - DISTANCE_BASE[d]), DISTANCE_EXTRA[d]);
}

std::size_t hash_at(std::string_view data, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::size_t>(static_cast<unsigned char>(data[i + k])); };
    // Reads three bytes, so callers check that many remain. Different triples may share a hash;
    // the byte comparison in compress sorts them out.
    return ((b(0) << 10) ^ (b(1) << 5) ^ b(2)) & (HASH_SIZE - 1);
}

}  // namespace

std::vector<std::uint8_t> Deflate::compress(std::string_view data) {
    BitWriter out;
    out.bits(1, 1);  // the last block
    out.bits(1, 2);  // fixed codes
    std::vector<std::size_t> head(HASH_SIZE, NONE);
    // previous[i] is the next older position with the same hash as i; NONE ends the chain.
    std::vector<std::size_t> previous(data.size(), NONE);
    const auto remember = [&](std::size_t i) {
        if (i + MIN_MATCH > data.size()) return;
        const std::size_t h = hash_at(data, i);
        previous[i] = head[h];
        head[h] = i;
    };
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t best_length = 0, best_distance = 0;
        if (i + MIN_MATCH <= data.size()) {
            const std::size_t limit = std::min(MAX_MATCH, data.size() - i);
            std::size_t candidate = head[hash_at(data, i)];
            // Chains run from newest to oldest, so the first candidate outside the window means
            // the rest are outside too.
            for (int tries = 0; candidate != NONE && i - candidate <= WINDOW && tries < MAX_CHAIN; ++tries) {
                // A match may run past i into the bytes it is producing: "aaaaa" becomes one
                // literal, then length 4 at distance 1.
                std::size_t length = 0;
                while (length < limit && data[candidate + length] == data[i + length]) ++length;
                // Strictly longer, so on a tie the nearer place wins and needs no more distance
                // bits.
                if (length > best_length) {
                    best_length = length;
                    best_distance = i - candidate;
                    if (length == limit) break;
                }
                candidate = previous[candidate];
            }
        }
        if (best_length >= MIN_MATCH) {
            match(out, best_length, best_distance);
            // Positions inside the match are recorded too, so later repeats can start in the
            // middle of it.
            for (std::size_t k = 0; k < best_length; ++k) remember(i + k);
            i += best_length;
        } else {
            // The cast keeps bytes from 128 up from turning into negative symbols where char is
            // signed.
            literal_or_length(out, static_cast<unsigned char>(data[i]));
            remember(i);
            ++i;
        }
    }
    // Symbol 256 ends the block and is written for empty input as well, which gives the two bytes
    // 03 00.
    literal_or_length(out, 256);
    return out.finish();
}

}  // namespace combrite
