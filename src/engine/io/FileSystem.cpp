// File operations over the resolved "res://" and "user://" paths.
#include "io/FileSystem.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/FileAccess.hpp"
#include "base/ResourcePaths.hpp"
#include "io/StorageSync.hpp"

namespace combrite {

namespace fs = std::filesystem;

namespace {

// Reads, lists, writes, copies and removes files, turning each path into a real one through
// ResourcePaths or leaving that to FileAccess. Writes and copies fill a temporary file beside the
// target, flush it and pass it to put_in_place, which renames it over the target. Once a write,
// copy or removal has succeeded in user storage, the current StorageSync is told. Temporaries left
// by processes that died are cleared by remove_stale_temporaries, which relies on the name pattern
// the writers use.
constexpr std::string_view TEMP_MARK = ".tmp";

// Must be called before anything else can change errno.
std::string reason() { return std::strerror(errno); }

// After a rename the folder's entry must reach the disk too, or a power cut can lose the new file.
void sync_folder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is best effort: by now the rename is done, and a failure here is not
    // reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop goes on with the rest; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether `real` lies inside user storage.
bool in_user_storage(const fs::path& real) {
    // Compares path text only, without resolving links. With a root of /data/user,
    // /data/user/a.txt gives "a.txt" and is inside, while /data/other gives "../other" and is not.
    const fs::path relative = real.lexically_normal().lexically_relative(ResourcePaths::user_root().lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

void user_files_changed(const fs::path& real) {
    if (StorageSync* sync = StorageSync::current(); sync && in_user_storage(real)) sync->user_files_changed();
}

// Closes the written temp file and renames it over the target, or removes it on any failure, so
// the target is either the old file or the whole new one. `error` is a failure so far.
FileSystem::WriteResult put_in_place(int fd, const fs::path& temp, const fs::path& target, std::string error) {
    // The descriptor is closed even after an earlier failure, but the first error is the one kept.
    // close itself can report a failed write, so it has to succeed before the rename.
    if (::close(fd) != 0 && error.empty()) error = reason();
    if (error.empty() && ::rename(temp.c_str(), target.c_str()) != 0) error = reason();
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return {error};
    }
    sync_folder(target.parent_path());
    user_files_changed(target);
    return {};
}

}  // namespace

bool FileSystem::file_exists(std::string_view path) {
    // The error_code overload turns a failed lookup into false instead of an exception.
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
    // A folder that cannot be opened gives an empty list; an error midway ends the list with the
    // entries read so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Kept apart from ec so that one entry of unknown type does not stop the loop; it is
        // listed as not a folder.
        std::error_code type_ec;
        entries.push_back({it->path().filename().string(), it->is_directory(type_ec)});
    }
    // Directory order is unspecified. This order is by byte, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

FileSystem::WriteResult FileSystem::write_text(std::string_view path, std::string_view text) {
    const fs::path target = ResourcePaths::globalize(path);
    // The process id keeps two running instances from sharing a temporary: "save.txt" in process
    // 4321 gives "save.txt.tmp4321". Being in the same folder, it can be renamed without crossing
    // file systems.
    const fs::path temp = target.string() + std::string(TEMP_MARK) + std::to_string(::getpid());
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
    // Only the owner can open the file until fchmod below sets the final mode.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {reason()};
    // The new file keeps the mode of the one it replaces, whatever the umask says.
    const bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, text) && ::fsync(fd) == 0;
    // The reason is taken before put_in_place closes the file, which could change errno.
    return put_in_place(fd, temp, target, ok ? std::string() : reason());
}

FileSystem::WriteResult FileSystem::copy_file(std::string_view from, std::string_view to) {
    const fs::path source = ResourcePaths::globalize(from);
    const fs::path target = ResourcePaths::globalize(to);
    const fs::path temp = target.string() + std::string(TEMP_MARK) + std::to_string(::getpid());
    // O_NONBLOCK keeps the open from waiting for a writer if the source is a named pipe.
    const int in = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return {reason()};
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        // Saved first, because closing the source could overwrite errno.
        const std::string error = reason();
        ::close(in);
        return {error};
    }
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero is the end of the file and a negative count an error, so an empty source still
            // makes an empty copy.
            ok = n == 0;
            break;
        }
        if (!write_all(out, std::string_view(buffer, static_cast<std::size_t>(n)))) {
            ok = false;
            break;
        }
    }
    ok = ok && ::fsync(out) == 0;
    ::close(in);
    return put_in_place(out, temp, target, ok ? std::string() : reason());
}

void FileSystem::remove_stale_temporaries(std::string_view path) {
    const fs::path target = ResourcePaths::globalize(path);
    const std::string prefix = target.filename().string() + std::string(TEMP_MARK);
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string digits = name.substr(prefix.size());
        // Only the mark followed purely by digits matches what the writers create;
        // "save.txt.tmp_old" is left alone.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH shows it is
        // gone; a refusal for lack of permission means it is still running.
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        // Another instance of the program may be writing right now.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code remove_ec;
        fs::remove(it->path(), remove_ec);
    }
}

bool FileSystem::remove_file(std::string_view path) {
    std::error_code ec;
    const fs::path real = ResourcePaths::globalize(path);
    // fs::remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(real, ec)) return false;
    const bool removed = fs::remove(real, ec);
    if (removed) user_files_changed(real);
    // A file that was not there counts as success, since remove then returns false without an
    // error.
    return !ec;
}

bool FileSystem::can_write_in(std::string_view folder) {
    std::error_code ec;
    const fs::path real = ResourcePaths::globalize(folder);
    // Creating an entry in a folder takes search permission as well as write permission.
    return fs::is_directory(real, ec) && ::access(real.c_str(), W_OK | X_OK) == 0;
}

bool FileSystem::make_folders(std::string_view folder) {
    std::error_code ec;
    const fs::path real = ResourcePaths::globalize(folder);
    fs::create_directories(real, ec);
    // Judged by the outcome, so a folder that already exists is a success.
    return fs::is_directory(real, ec);
}

}  // namespace combrite
