// format: prints a level as the writer writes it.
#include <iostream>

#include "base/ExitCode.hpp"
#include "base/TextPreview.hpp"
#include "FileArgs.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

int run_format(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args, false);
    if (const std::string fault = parsed.fault(1, 1); !fault.empty()) return LevelToolHelp::usage_error("format", fault);
    const LevelFile level(parsed.files[0]);
    if (!level.ok()) {
        std::cerr << TextPreview::of(level.path, LevelLoader::PATH_PREVIEW_CHARS) << ": " << level.error << '\n';
        return ExitCode::UNREADABLE;
    }
    const std::string text = LevelLoader::save_level(level.board, level.record.at("title"),
                                                     level.record.at("author"), level.record.at("info1"),
                                                     level.record.at("info2"));
    std::cout << text;
    // Only a board without items writes nothing; otherwise the writer refused it and said why.
    return text.empty() && !level.board.grid.empty() ? ExitCode::NO : ExitCode::SUCCESS;
}

}  // namespace combrite
