// Records every log line written while it lives (tests, and tools that report reader errors).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace combrite {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool contains(std::string_view line) const;
    void clear();

private:
    friend class Log;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    LogCapture* outer_ = nullptr;
};

}  // namespace combrite
