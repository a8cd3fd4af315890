// The arguments most commands take: a few flags and a list of level files.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "LevelCommands.hpp"

namespace combrite {

struct FileArgs {
    std::vector<std::string> flags;  // those given of the flags the command takes
    std::vector<std::string> files;
    std::string error;  // what is wrong with the arguments; empty when they are right

    bool has(std::string_view flag) const { return std::ranges::find(flags, flag) != flags.end(); }

    // Any other argument starting with '-' is an option the command does not know; after "--"
    // every argument is a file, and "-" alone is standard input.
    static FileArgs parse(const Args& args, std::initializer_list<std::string_view> takes = {"--json"}) {
        FileArgs out;
        bool options_ended = false;
        for (const auto& a : args) {
            if (options_ended) out.files.push_back(a);
            else if (a == "--") options_ended = true;
            else if (std::ranges::find(takes, a) != takes.end()) out.flags.push_back(a);
            else if (a.size() > 1 && a.starts_with('-')) out.error = "unknown option " + a;
            else out.files.push_back(a);
            if (!out.error.empty()) break;
        }
        return out;
    }

    // The first fault of the arguments for a command that takes from `least` to `most` files.
    std::string fault(std::size_t least, std::size_t most) const {
        if (!error.empty()) return error;
        if (files.size() < least) return least == 1 ? "a level file is needed" : "more level files are needed";
        if (files.size() > most) return most == 1 ? "one level file only" : "too many level files";
        return "";
    }
};

}  // namespace combrite
