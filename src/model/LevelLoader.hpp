// Reads level texts into a board and writes boards back as level texts.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace combrite {

class HexGrid;

// "title", "author", "info1", "info2"; empty means the level could not be read.
using LevelRecord = std::map<std::string, std::string>;

class LevelLoader {
public:
    static constexpr std::string_view HEADER = "Combrite level v1";
    static constexpr int WRITTEN_ROWS = 33;
    static constexpr int WRITTEN_ROW_CHARS = 66;
    // The written form is dense: a board spread this wide would make a text too large to hold.
    static constexpr long long MAX_WRITTEN_SLOTS = 1LL << 23;

    static LevelRecord parse_level(std::string_view text, HexGrid& board);
    static LevelRecord load_level(std::string_view path, HexGrid& board);
    static LevelRecord load_level_from_clipboard(HexGrid& board);
    static bool is_valid_level_content(std::string_view text);
    static std::string save_level(const HexGrid& board, std::string_view title, std::string_view author,
                                  std::string_view info = {});
};

}  // namespace combrite
