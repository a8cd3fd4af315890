// Resolves "res://" (the shipped levels/, vault/ and assets/) and "user://" (per-user storage).
// Any other path is an ordinary file path and passes unchanged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace combrite {

class ResourcePaths {
public:
    static constexpr std::string_view RES_PREFIX = "res://";
    static constexpr std::string_view USER_PREFIX = "user://";

    static std::filesystem::path globalize(std::string_view path);
    static bool is_resource_path(std::string_view path) { return path.starts_with(RES_PREFIX); }

    // The folders a shipped game holds; a resource root has every one of them.
    static constexpr std::string_view RESOURCE_FOLDERS[] = {"levels", "vault", "assets"};

    // The first of searched_roots() that holds the resources, else the last of them.
    static const std::filesystem::path& resource_root();
    // Beside the executable, then share/combrite beside its folder, then under the install prefix.
    static std::vector<std::filesystem::path> searched_roots();
    static bool holds_resources(const std::filesystem::path& root);
    // $XDG_DATA_HOME/combrite when that is an absolute path, else ~/.local/share/combrite;
    // created when first asked for.
    static const std::filesystem::path& user_root();

    // Tests and tools point these elsewhere.
    static void set_resource_root(std::filesystem::path root);
    static void set_user_root(std::filesystem::path root);
};

}  // namespace combrite
