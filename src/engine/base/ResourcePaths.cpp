// Where shipped resources and user storage live on this machine.
#include "base/ResourcePaths.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace combrite {

namespace fs = std::filesystem;

namespace {

// Turns prefixed paths into real ones by joining the rest of the path to one of two roots. Each
// root is worked out on first use and then kept, so later changes to the environment have no
// effect, but a setter can replace it whenever it is called.
std::optional<fs::path> g_resource_root;
std::optional<fs::path> g_user_root;

fs::path executable_dir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the folder the program was started in stands in for the
    // executable's own.
    return ec ? fs::current_path() : exe.parent_path();
}

fs::path find_resource_root() {
    const std::vector<fs::path> candidates = ResourcePaths::searched_roots();
    for (const fs::path& candidate : candidates) {
        if (ResourcePaths::holds_resources(candidate)) return candidate;
    }
    return candidates.back();
}

fs::path find_user_root() {
    // The base-directory rules ask for a relative value to be ignored: it would depend on the
    // folder the program was started in.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "combrite";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the storage then lies under the current folder.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "combrite";
}

}  // namespace

std::vector<fs::path> ResourcePaths::searched_roots() {
    const fs::path exe_dir = executable_dir();
    return {exe_dir, exe_dir.parent_path() / "share" / "combrite", fs::path(COMBRITE_INSTALL_DATADIR)};
}

bool ResourcePaths::holds_resources(const fs::path& root) {
    std::error_code ec;
    // Passing `ec` makes a folder that cannot be examined count as absent instead of throwing.
    return std::ranges::all_of(RESOURCE_FOLDERS,
                               [&](std::string_view folder) { return fs::is_directory(root / folder, ec); });
}

const fs::path& ResourcePaths::resource_root() {
    if (!g_resource_root) g_resource_root = find_resource_root();
    return *g_resource_root;
}

const fs::path& ResourcePaths::user_root() {
    if (!g_user_root) g_user_root = find_user_root();
    std::error_code ec;
    // Runs on every call, so a root given by set_user_root() is created too. A failure is not
    // reported here, and the path is returned all the same.
    fs::create_directories(*g_user_root, ec);
    return *g_user_root;
}

void ResourcePaths::set_resource_root(fs::path root) { g_resource_root = std::move(root); }
void ResourcePaths::set_user_root(fs::path root) { g_user_root = std::move(root); }

fs::path ResourcePaths::globalize(std::string_view path) {
    if (path.starts_with(RES_PREFIX)) return resource_root() / path.substr(RES_PREFIX.size());
    if (path.starts_with(USER_PREFIX)) return user_root() / path.substr(USER_PREFIX.size());
    return fs::path(path);
}

}  // namespace combrite
