// A level file read for a tool: the board, the record and the reader's error line.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {

class LevelFile {
public:
    // The name that stands for standard input, as in most command-line tools.
    static constexpr std::string_view STANDARD_INPUT = "-";

    explicit LevelFile(const std::string& path);

    // Reads the file (or standard input) into `board`; the reader's error line, or "" when
    // `record` holds the level.
    static std::string read_into(const std::string& path, HexGrid& board, LevelRecord& record);

    std::string path;
    HexGrid board;
    LevelRecord record;
    std::string error;  // the reader's last error line when the record is empty

    bool ok() const { return !record.empty(); }
    // The path as a message may show it: escaped and cut.
    std::string shown_path() const;
    // The members every JSON command's record of a file starts with: file, ok and error (null
    // when ok); each command sets ok and error to its own answer when the level reads.
    nlohmann::json json_record() const;
};

}  // namespace combrite
