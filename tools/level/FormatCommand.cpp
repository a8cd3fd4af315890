// format: prints a level as the writer writes it.
#include <iostream>

#include "base/ExitCode.hpp"
#include "base/LogCapture.hpp"
#include "base/TextPreview.hpp"
#include "FileArgs.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

int run_format(const Args& args) {
    // The empty list means this command takes no flags, so even --json is an unknown option.
    const FileArgs parsed = FileArgs::parse(args, {});
    if (const std::string fault = parsed.fault(1, 1); !fault.empty()) return LevelToolHelp::usage_error("format", fault);
    const LevelFile level(parsed.files[0]);
    if (!level.ok()) {
        LevelToolHelp::error("format", level.shown_path() + ": " + level.error);
        return ExitCode::UNREADABLE;
    }
    // Has to exist before save_level runs: the reason for a refusal is taken from the errors it
    // captured.
    LogCapture capture;
    const std::string text = LevelLoader::save_level(level.board, level.record.at("title"),
                                                     level.record.at("author"), level.record.at("info1"),
                                                     level.record.at("info2"));
    std::cout << text;
    // Only a board without items writes nothing; otherwise the writer refused it and said why.
    if (!text.empty() || level.board.grid.empty()) return ExitCode::SUCCESS;
    // The last captured error is taken as the reason, with a general text when nothing was logged.
    const std::string why = capture.errors().empty() ? "the writer refused the board" : capture.errors().back();
    // Cuts the 7 characters of "ERROR: ", so that the message does not carry the log's prefix
    // after the tool's own.
    LevelToolHelp::error("format", level.shown_path() + ": " + std::string(why.starts_with("ERROR: ") ? why.substr(7) : why));
    return ExitCode::NO;
}

}  // namespace combrite
