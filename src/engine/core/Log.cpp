// Console output and the stack of captures.
#include "Log.hpp"

#include <iostream>

#include "LogCapture.hpp"

namespace combrite {

namespace {
// Hands each line to the innermost living LogCapture, or to the console when there is none.
// Captures stack through outer_, so they must end in the reverse order of their creation.
bool g_info_to_console = true;
bool g_errors_to_console = true;
LogCapture* g_capture = nullptr;
}  // namespace

void Log::info(std::string_view line) { write(line, false); }
void Log::error(std::string_view line) { write(line, true); }
void Log::set_info_to_console(bool enabled) { g_info_to_console = enabled; }
void Log::set_errors_to_console(bool enabled) { g_errors_to_console = enabled; }

void Log::write(std::string_view line, bool is_error) {
    if (g_capture) {
        g_capture->lines_.emplace_back(line);
        if (is_error) g_capture->errors_.emplace_back(line);
        return;
    }
    // Errors pass this test as well: with both switches on they reach both streams, and with info
    // silenced only stderr.
    if (g_info_to_console) std::cout << line << '\n';
    if (is_error && g_errors_to_console) std::cerr << line << '\n';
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
