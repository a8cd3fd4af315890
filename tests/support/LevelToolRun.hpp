// Runs combrite-level as a level designer would and keeps its exit code and one output stream.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace combrite::test {

struct LevelToolRun {
    int status;
    std::string out;
};

enum class Captured { STDOUT, STDERR };

// `environment`: assignments put before the command, such as "NAME='value' ".
inline LevelToolRun run_level_tool(const std::string& args, Captured captured = Captured::STDOUT,
                                   const std::string& environment = "") {
    const char* redirect = captured == Captured::STDOUT ? " 2>/dev/null" : " 2>&1 >/dev/null";
    const std::string cmd = environment + std::string(COMBRITE_BIN_DIR) + "/combrite-level " + args + redirect;
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    return {WEXITSTATUS(pclose(pipe)), out};
}

}  // namespace combrite::test
