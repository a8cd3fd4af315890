// format: prints a level as the writer writes it.
#include <iostream>

#include "LevelCommands.hpp"
#include "LevelFile.hpp"

namespace combrite {

int run_format(const Args& args) {
    if (args.size() != 1) {
        std::cerr << "usage: combrite-level format FILE\n";
        return 2;
    }
    const LevelFile level(args[0]);
    if (!level.ok()) {
        std::cerr << level.path << ": " << level.error << '\n';
        return 1;
    }
    std::cout << LevelLoader::save_level(level.board, level.record.at("title"), level.record.at("author"),
                                         level.record.at("info1"));
    return 0;
}

}  // namespace combrite
