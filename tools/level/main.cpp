// combrite-level: reads, proves and shows level files for level designers.
#include <iostream>
#include <string_view>

#include "LevelCommands.hpp"
#include "Log.hpp"

namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const combrite::Args&);
};

constexpr Command COMMANDS[] = {
    {"check", "check [--json] FILE...      read each level and print its record", combrite::run_check},
    {"format", "format FILE                 print the level as the writer writes it", combrite::run_format},
    {"solve", "solve [--json] FILE         play the level with the step solver alone (exit 1 stuck, 2 wrong mark, 3 unreadable)",
     combrite::run_solve},
    {"verify", "verify [--json] FILE...     prove each level fair and grade it", combrite::run_verify},
    {"generate", "generate --size N --seed S [--grade G] [--count K --out DIR]  make fair levels",
     combrite::run_generate},
    {"render", "render FILE -o OUT.png [--solution] [--theme dark|light] [--size WxH]  draw the level as played",
     combrite::run_render},
    {"community", "community [--top] [--search TEXT] [--pages N] [--json] [--save DIR]  list the community board's level posts",
     combrite::run_community},
};

int usage() {
    std::cerr << "usage: combrite-level COMMAND ...\n";
    for (const auto& c : COMMANDS) std::cerr << "  " << c.usage << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    combrite::Log::set_info_to_console(false);
    const std::string_view name = argv[1];
    for (const auto& c : COMMANDS) {
        if (c.name == name) return c.run(combrite::Args(argv + 2, argv + argc));
    }
    return usage();
}
