// combrite-level: reads, proves and shows level files for level designers.
#include <algorithm>
#include <iostream>
#include <string_view>

#include "base/ExitCode.hpp"
#include "base/Log.hpp"
#include "LevelCommands.hpp"
#include "LevelToolHelp.hpp"
#include "ProjectVersion.hpp"

namespace {

using namespace combrite;

// Ties the word typed on the command line to its handler. The same name is looked up in
// LevelToolHelp::command, whose result main dereferences, so a new row needs a help entry under
// exactly that name.
struct Command {
    std::string_view name;
    int (*run)(const Args&);
};

constexpr Command COMMANDS[] = {
    {"check", run_check},   {"format", run_format},     {"solve", run_solve},         {"verify", run_verify},
    {"generate", run_generate}, {"render", run_render}, {"lessons", run_lessons}, {"community", run_community},
    {"daily", run_daily},
    {"random", run_random},
};

// Looks at every argument, not just the first, so a help flag after a file name still prints the
// help and the command does not run.
bool asks_for_help(const Args& args) {
    return std::ranges::any_of(args, [](const std::string& a) { return a == "--help" || a == "-h"; });
}

}  // namespace

int main(int argc, char** argv) {
    // A missing argument becomes an empty string, so no argument and an explicit "" both end in
    // the "a command is needed" error below.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::cout << LevelToolHelp::tool().text(LevelToolHelp::commands());
        return ExitCode::SUCCESS;
    }
    if (first == "--version") {
        std::cout << LevelToolHelp::tool().name << ' ' << PROJECT_VERSION << '\n';
        return ExitCode::SUCCESS;
    }
    if (first.empty()) return LevelToolHelp::usage_error("", "a command is needed");
    Log::set_info_to_console(false);
    for (const auto& c : COMMANDS) {
        if (c.name != first) continue;
        // A matched name proves that argc is at least 2, so argv + 2 is at most argv + argc. With
        // nothing after the command the list is empty, and the handler decides whether that is an
        // error.
        const Args args(argv + 2, argv + argc);
        if (asks_for_help(args)) {
            std::cout << LevelToolHelp::command(c.name)->text();
            return ExitCode::SUCCESS;
        }
        return c.run(args);
    }
    // A lone "-" is called an unknown command, while "-x" is called an unknown option.
    const bool option = first.size() > 1 && first.starts_with('-');
    return LevelToolHelp::usage_error("", (option ? "unknown option " : "unknown command ") + std::string(first));
}
