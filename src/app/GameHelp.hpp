// What the game says for --help, in the words its manual page uses too.
#pragma once

#include "base/HelpText.hpp"

namespace combrite {

class GameHelp {
public:
    static const HelpText& help();
};

}  // namespace combrite
