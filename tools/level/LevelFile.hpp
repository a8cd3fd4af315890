// A level file read for a tool: the board, the record and the reader's error line.
#pragma once

#include <string>

#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {

class LevelFile {
public:
    explicit LevelFile(const std::string& path);

    std::string path;
    HexGrid board;
    LevelRecord record;
    std::string error;  // the reader's last error line when the record is empty

    bool ok() const { return !record.empty(); }
};

}  // namespace combrite
