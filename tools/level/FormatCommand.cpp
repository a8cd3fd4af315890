// format: prints a level as the writer writes it.
#include <iostream>

#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "TextPreview.hpp"

namespace combrite {

int run_format(const Args& args) {
    if (args.size() != 1) {
        std::cerr << "usage: combrite-level format FILE\n";
        return 2;
    }
    const LevelFile level(args[0]);
    if (!level.ok()) {
        std::cerr << TextPreview::of(level.path, LevelLoader::PATH_PREVIEW_CHARS) << ": " << level.error << '\n';
        return 1;
    }
    const std::string text = LevelLoader::save_level(level.board, level.record.at("title"),
                                                     level.record.at("author"), level.record.at("info1"),
                                                     level.record.at("info2"));
    std::cout << text;
    // Only a board without items writes nothing; otherwise the writer refused it and said why.
    return text.empty() && !level.board.grid.empty() ? 1 : 0;
}

}  // namespace combrite
