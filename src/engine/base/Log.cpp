// Console output and the stack of captures.
#include "base/Log.hpp"

#include <cstdlib>
#include <iostream>

#include "base/LogCapture.hpp"

namespace combrite {

namespace {
// Sends each line to one of two places: the innermost living LogCapture if there is one, otherwise
// the console streams that the switches allow. Captures form a stack linked through outer_, with
// g_capture at its top, so they must be destroyed in the reverse order of their creation.
bool debug_asked_by_environment() {
    const char* level = std::getenv(Log::LEVEL_VARIABLE);
    return level && std::string_view(level) == "debug";
}

bool g_info_to_console = true;
bool g_errors_to_console = true;
bool g_debug_to_console = debug_asked_by_environment();
LogCapture* g_capture = nullptr;

// One write of the whole line, then a flush: a file or a pipe gets it now, never half of it.
void put_line(std::ostream& stream, std::string_view line) {
    std::string whole(line);
    whole += '\n';
    stream.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    stream.flush();
}
}  // namespace

void Log::info(std::string_view line) { write(line, Level::INFO); }
void Log::error(std::string_view line) { write(line, Level::ERROR); }
void Log::debug(std::string_view line) { write(line, Level::DEBUG); }
void Log::set_info_to_console(bool enabled) { g_info_to_console = enabled; }
void Log::set_errors_to_console(bool enabled) { g_errors_to_console = enabled; }
void Log::set_debug_to_console(bool enabled) { g_debug_to_console = enabled; }
bool Log::debug_to_console() { return g_debug_to_console; }

void Log::write(std::string_view line, Level level) {
    // A captured line skips the console whatever the switches say, and outer captures do not see
    // it.
    if (g_capture) {
        g_capture->lines_.emplace_back(line);
        if (level == Level::ERROR) g_capture->errors_.emplace_back(line);
        return;
    }
    // Debug lines need both switches, so silencing info silences them as well. An error line
    // follows the info switch on stdout and its own switch on stderr, so it can appear on both.
    const bool to_console = level == Level::DEBUG ? g_debug_to_console && g_info_to_console : g_info_to_console;
    if (to_console) put_line(std::cout, line);
    if (level == Level::ERROR && g_errors_to_console) put_line(std::cerr, line);
}

LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = outer_; }

bool LogCapture::contains(std::string_view line) const {
    for (const auto& l : lines_) {
        if (l == line) return true;
    }
    return false;
}

void LogCapture::clear() {
    lines_.clear();
    errors_.clear();
}

}  // namespace combrite
