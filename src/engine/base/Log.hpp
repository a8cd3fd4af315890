// The program's log: plain lines on the console; error lines also go to the error stream. Each
// line goes out whole and is flushed at once, so a crash loses nothing already logged. Debug
// lines (per-click traces) reach the console only when asked for: COMBRITE_LOG=debug or the
// game's --verbose.
#pragma once

#include <string>
#include <string_view>

namespace combrite {

class LogCapture;

class Log {
public:
    static constexpr const char* LEVEL_VARIABLE = "COMBRITE_LOG";

    static void info(std::string_view line);
    static void error(std::string_view line);
    static void debug(std::string_view line);
    // Tools keep stdout for their own output: progress lines can be silenced.
    static void set_info_to_console(bool enabled);
    static void set_errors_to_console(bool enabled);
    static void set_debug_to_console(bool enabled);
    static bool debug_to_console();

private:
    friend class LogCapture;
    enum class Level { DEBUG, INFO, ERROR };
    static void write(std::string_view line, Level level);
};

}  // namespace combrite
