// The arguments most commands take: an optional --json and a list of level files.
#pragma once

#include <string>
#include <vector>

#include "LevelCommands.hpp"

namespace combrite {

struct FileArgs {
    bool json = false;
    std::vector<std::string> files;

    static FileArgs parse(const Args& args) {
        FileArgs out;
        for (const auto& a : args) {
            if (a == "--json") out.json = true;
            else out.files.push_back(a);
        }
        return out;
    }
};

}  // namespace combrite
