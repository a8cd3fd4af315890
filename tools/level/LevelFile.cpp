// Reading a level for a tool, keeping the reader's error line.
#include "LevelFile.hpp"

#include <iostream>

#include "base/LogCapture.hpp"
#include "base/TextPreview.hpp"

namespace combrite {

namespace {

// At most one byte past the reader's limit, so the reader names the text too large.
std::string read_standard_input() {
    std::string text(LevelLoader::MAX_TEXT_BYTES + 1, '\0');
    std::cin.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::cin.gcount()));
    return text;
}

}  // namespace

LevelFile::LevelFile(const std::string& file_path) : path(file_path) { error = read_into(path, board, record); }

std::string LevelFile::read_into(const std::string& path, HexGrid& board, LevelRecord& record) {
    LogCapture capture;
    record = path == STANDARD_INPUT ? LevelLoader::parse_level(read_standard_input(), board)
                                    : LevelLoader::load_level(path, board);
    if (record.empty()) return capture.errors().empty() ? "Could not read level" : capture.errors().back();
    // A level whose stored togetherness its cells contradict would show the player a false clue.
    std::string contradiction = LevelLoader::togetherness_contradiction(board);
    if (!contradiction.empty()) record.clear();
    return contradiction;
}

std::string LevelFile::shown_path() const { return TextPreview::of(path, LevelLoader::PATH_PREVIEW_CHARS); }

nlohmann::json LevelFile::json_record() const {
    return {{"file", path}, {"ok", ok()}, {"error", ok() ? nlohmann::json(nullptr) : nlohmann::json(error)}};
}

}  // namespace combrite
