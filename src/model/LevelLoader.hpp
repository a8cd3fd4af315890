// Reads level texts into a board and writes boards back as level texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace combrite {

class HexGrid;
class Hint;

// "title", "author", "info1", "info2"; empty means the level could not be read.
using LevelRecord = std::map<std::string, std::string>;

class LevelLoader {
public:
    static constexpr std::string_view HEADER = "Combrite level v1";
    static constexpr int WRITTEN_ROWS = 33;
    static constexpr int WRITTEN_ROW_CHARS = 66;
    // The written form is dense: a board spread this wide would make a text too large to hold.
    static constexpr long long MAX_WRITTEN_SLOTS = 1LL << 23;
    // The largest shipped level is under 2.5 KB and a board filling every slot the line markers
    // can count under 6 KB: anything past this is not a level.
    static constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;
    static constexpr std::size_t PATH_PREVIEW_CHARS = 200;

    static LevelRecord parse_level(std::string_view text, HexGrid& board);
    static LevelRecord load_level(std::string_view path, HexGrid& board);
    static LevelRecord load_level_from_clipboard(HexGrid& board);
    // Why the text, or the file at `path`, cannot be read as a level, in the words the reader
    // logs; "" when it reads.
    static std::string refusal(std::string_view text);
    static std::string file_refusal(std::string_view path);
    // The reader's checks without its log lines, and no hint whose stored togetherness the cells
    // contradict: true for a text that reads into a consistent level.
    static bool is_valid_level_content(std::string_view text);
    // The first hint whose stored togetherness its cells' contents contradict, or null; and the
    // log's line naming it, or "".
    static const Hint* contradicting_hint(const HexGrid& board);
    static std::string togetherness_contradiction(const HexGrid& board);
    static std::string save_level(const HexGrid& board, std::string_view title, std::string_view author,
                                  std::string_view info1 = {}, std::string_view info2 = {});

private:
    static void _build_board(const std::vector<std::string_view>& lines, HexGrid& board);
};

}  // namespace combrite
