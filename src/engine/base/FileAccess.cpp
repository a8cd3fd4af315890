// Reading files whole, opened and closed within one call.
#include "base/FileAccess.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/ResourcePaths.hpp"

namespace combrite {

namespace {

// Opens a path, checks that it is a regular file within the size bound and reads it to the end in
// chunks. read_file() reports failure as a ReadError, with the system's text when a system call
// failed, and read_text() reduces that to the text or nothing. OpenFile closes the descriptor on
// every way out.
constexpr std::size_t CHUNK = 64 * 1024;

class OpenFile {
public:
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, so the check for a
    // regular file is reached.
    explicit OpenFile(const char* path) : fd_(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads errno, so call it straight after the failed system call.
FileAccess::ReadResult cannot_open() { return {{}, FileAccess::ReadError::CANNOT_OPEN, std::strerror(errno)}; }

}  // namespace

FileAccess::ReadResult FileAccess::read_file(std::string_view path, std::size_t max_bytes) {
    const auto real = ResourcePaths::globalize(path);
    const OpenFile file(real.c_str());
    if (file.fd() < 0) return cannot_open();
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) return cannot_open();
    if (!S_ISREG(info.st_mode)) return {{}, ReadError::NOT_A_FILE, {}};
    if (static_cast<unsigned long long>(info.st_size) > max_bytes) return {{}, ReadError::TOO_LARGE, {}};
    ReadResult result;
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[CHUNK];
    for (;;) {
        // One byte past the bound tells a file that grew while it was read, and no more is asked for.
        const std::size_t room = max_bytes - result.text.size();
        // With 10 bytes of room 11 are asked for, and getting all 11 means too large. One is added
        // only when room is below the buffer size, so a huge max_bytes cannot overflow.
        const std::size_t ask = room < sizeof buffer ? room + 1 : sizeof buffer;
        const ssize_t n = ::read(file.fd(), buffer, ask);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return cannot_open();
        if (n == 0) return result;
        if (static_cast<std::size_t>(n) > room) return {{}, ReadError::TOO_LARGE, {}};
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> FileAccess::read_text(std::string_view path) {
    ReadResult result = read_file(path);
    if (result.error != ReadError::NONE) return std::nullopt;
    // A member of a local is not moved out by a plain return, so this saves a copy.
    return std::move(result.text);
}

std::string_view FileAccess::describe(ReadError error) {
    switch (error) {
        case ReadError::NONE: return "read";
        case ReadError::CANNOT_OPEN: return "cannot be opened";
        case ReadError::NOT_A_FILE: return "not a regular file";
        case ReadError::TOO_LARGE: return "too large";
    }
    return "unreadable";
}

}  // namespace combrite
