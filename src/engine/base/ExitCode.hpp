// The exit codes every Combrite program returns, so scripts can tell a "no" from a broken input.
#pragma once

#include "base/HelpText.hpp"

namespace combrite {

struct ExitCode {
    static constexpr int SUCCESS = 0;
    static constexpr int NO = 1;          // the answer is no: not fair, stuck, a request that failed
    static constexpr int USAGE = 2;       // the command line is wrong
    static constexpr int UNREADABLE = 3;  // an input that cannot be read
    static constexpr int FAULT = 4;       // an internal fault, such as a wrong mark

    static HelpSection help_section() {
        return {"Exit status",
                {{"0", "success"},
                 {"1", "the answer is no: a level is not fair, the solver is stuck, a request failed"},
                 {"2", "the command line is wrong (the usage is printed)"},
                 {"3", "an input cannot be read"},
                 {"4", "an internal fault, such as the solver making a wrong mark"}}};
    }
};

}  // namespace combrite
