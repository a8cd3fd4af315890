// The arguments most commands take: an optional --json and a list of level files.
#pragma once

#include <string>
#include <vector>

#include "LevelCommands.hpp"

namespace combrite {

struct FileArgs {
    bool json = false;
    std::vector<std::string> files;
    std::string error;  // what is wrong with the arguments; empty when they are right

    // Any other argument starting with '-' is an option the command does not know.
    static FileArgs parse(const Args& args, bool takes_json = true) {
        FileArgs out;
        for (const auto& a : args) {
            if (a == "--json" && takes_json) out.json = true;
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
