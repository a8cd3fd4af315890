// The help of combrite-level and each of its commands: the one source of --help and the manual page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/HelpText.hpp"

namespace combrite {

class LevelToolHelp {
public:
    static const HelpText& tool();
    static const std::vector<HelpText>& commands();
    // The help of one command by its short name ("verify"); nothing for an unknown name.
    static const HelpText* command(std::string_view name);
    // Says what is wrong with a command's arguments, then its usage, on standard error; the usage exit code.
    static int usage_error(std::string_view name, const std::string& reason);
    // One line on standard error in the tool's one form, "combrite-level COMMAND: message".
    static void error(std::string_view name, const std::string& message);
};

}  // namespace combrite
