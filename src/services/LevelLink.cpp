// Making a level link.
#include "services/LevelLink.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "io/Deflate.hpp"

namespace combrite {

namespace {

// Stays empty until set_page_address() is called, and the one-argument make() takes empty to mean
// there is no page to link to.
std::string g_page_address;

std::string base64url(const std::vector<std::uint8_t>& bytes) {
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    // Room for four digits per started group of three bytes. A short last group uses fewer, so 4
    // bytes reserve 8 digits and fill 6.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        // n bytes need n + 1 digits, and stopping there is what leaves the padding out. The single
        // byte 0xFF makes the group 0xFF0000, whose top two six-bit values 63 and 48 give "_w".
        for (std::size_t k = 0; k <= n; ++k) out += DIGITS[(group >> (18 - 6 * k)) & 63U];
    }
    return out;
}

}  // namespace

std::string LevelLink::make(std::string_view page_address, std::string_view level_text) {
    // Without a '#', find() returns npos and substr() keeps the whole address.
    const std::string_view page = page_address.substr(0, page_address.find('#'));
    return std::string(page) + std::string(FRAGMENT_PREFIX) + base64url(Deflate::compress(level_text));
}

std::string LevelLink::make(std::string_view level_text) {
    return g_page_address.empty() ? std::string() : make(g_page_address, level_text);
}

const std::string& LevelLink::page_address() { return g_page_address; }

void LevelLink::set_page_address(std::string address) { g_page_address = std::move(address); }

}  // namespace combrite
