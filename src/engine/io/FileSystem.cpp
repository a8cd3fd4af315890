// File operations over the resolved "res://" and "user://" paths.
#include "FileSystem.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "FileAccess.hpp"
#include "ResourcePaths.hpp"
#include "StorageSync.hpp"

namespace combrite {

namespace fs = std::filesystem;

namespace {

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether `real` lies inside user storage.
bool in_user_storage(const fs::path& real) {
    const fs::path relative = real.lexically_normal().lexically_relative(ResourcePaths::user_root().lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

void user_files_changed(const fs::path& real) {
    if (StorageSync* sync = StorageSync::current(); sync && in_user_storage(real)) sync->user_files_changed();
}

}  // namespace

bool FileSystem::file_exists(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(ResourcePaths::globalize(path), ec);
}

bool FileSystem::folder_exists(std::string_view path) {
    std::error_code ec;
    return fs::is_directory(ResourcePaths::globalize(path), ec);
}

std::optional<std::string> FileSystem::read_text(std::string_view path) { return FileAccess::read_text(path); }

std::vector<FileSystem::Entry> FileSystem::list_folder(std::string_view path) {
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(ResourcePaths::globalize(path), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code type_ec;
        entries.push_back({it->path().filename().string(), it->is_directory(type_ec)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

bool FileSystem::write_text(std::string_view path, std::string_view text) {
    const fs::path target = ResourcePaths::globalize(path);
    const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    user_files_changed(target);
    return true;
}

bool FileSystem::remove_file(std::string_view path) {
    std::error_code ec;
    const fs::path real = ResourcePaths::globalize(path);
    if (fs::is_directory(real, ec)) return false;
    const bool removed = fs::remove(real, ec);
    if (removed) user_files_changed(real);
    return !ec;
}

bool FileSystem::can_write_in(std::string_view folder) {
    std::error_code ec;
    const fs::path real = ResourcePaths::globalize(folder);
    return fs::is_directory(real, ec) && ::access(real.c_str(), W_OK | X_OK) == 0;
}

bool FileSystem::make_folders(std::string_view folder) {
    std::error_code ec;
    const fs::path real = ResourcePaths::globalize(folder);
    fs::create_directories(real, ec);
    return fs::is_directory(real, ec);
}

}  // namespace combrite
