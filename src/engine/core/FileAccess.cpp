// Reading files whole, opened and closed within one call.
#include "FileAccess.hpp"

#include <fstream>
#include <sstream>

#include "ResourcePaths.hpp"

namespace combrite {

std::optional<std::string> FileAccess::read_text(std::string_view path) {
    const auto real = ResourcePaths::globalize(path);
    std::error_code ec;
    if (std::filesystem::is_directory(real, ec)) return std::nullopt;
    std::ifstream in(real, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

}  // namespace combrite
