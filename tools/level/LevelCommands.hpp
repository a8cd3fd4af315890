// The commands of combrite-level; each takes the arguments after its name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace combrite {

using Args = std::vector<std::string>;

int run_check(const Args& args);
int run_format(const Args& args);
int run_solve(const Args& args);
int run_verify(const Args& args);
int run_generate(const Args& args);
int run_render(const Args& args);
int run_community(const Args& args);
int run_lessons(const Args& args);
int run_daily(const Args& args);
int run_random(const Args& args);

}  // namespace combrite
