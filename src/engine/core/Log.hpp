// The program's log: plain lines on the console; error lines also go to the error stream.
#pragma once

#include <string>
#include <string_view>

namespace combrite {

class LogCapture;

class Log {
public:
    static void info(std::string_view line);
    static void error(std::string_view line);
    // Tools keep stdout for their own output: progress lines can be silenced.
    static void set_info_to_console(bool enabled);
    static void set_errors_to_console(bool enabled);

private:
    friend class LogCapture;
    static void write(std::string_view line, bool is_error);
};

}  // namespace combrite
