// Reading a level for a tool, keeping the reader's error line.
#include "LevelFile.hpp"

#include "base/LogCapture.hpp"

namespace combrite {

LevelFile::LevelFile(const std::string& file_path) : path(file_path) {
    LogCapture capture;
    record = LevelLoader::load_level(path, board);
    if (record.empty()) {
        error = capture.errors().empty() ? "Could not read level" : capture.errors().back();
        return;
    }
    // A level whose stored togetherness its cells contradict would show the player a false clue.
    error = LevelLoader::togetherness_contradiction(board);
    if (!error.empty()) record.clear();
}

}  // namespace combrite
