// The game's command line: what it asks the program to do, or why it cannot be followed.
#pragma once

#include <optional>
#include <string>

#include "math/Vec2i.hpp"

namespace combrite {

struct GameOptions {
    Vec2i size{1280, 720};
    std::string screenshot;  // a PNG to write from a headless run; empty for a window
    double after = 1.0;      // seconds the headless run lasts
    bool verbose = false;    // per-click traces on the console
    std::string menu_state;  // the menu opens on this panel
    std::string level_file;  // a level played on its own, instead of the menu
    std::string code;        // a random level's code, played instead of the menu
    bool editor = false;
    std::string editor_level;  // the editor's level, made absolute; empty: the default level
    bool help = false;
    bool version = false;
    std::string error;  // what is wrong with the command line; empty when it is right

    static GameOptions parse(int argc, const char* const* argv);

    // The exit code when the command line is answered without playing (help, version, a usage
    // error, resources not found), after printing the answer; nothing when the game should start.
    std::optional<int> answer_without_playing() const;
};

}  // namespace combrite
