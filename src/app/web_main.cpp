// The game program in a browser page: the menu, one shipped level on a play screen of its own, or
// the level editor.
// The page passes its query as arguments:
//   --level NAME     a shipped level (a campaign file name, or a path under the shipped folders)
//   --community URL  the community board's address
//   --log debug      per-click traces on the console too (the desktop's COMBRITE_LOG=debug)
//   --editor on      the level editor (on the level given with --level, or the default one)
// User storage is loaded from the browser's database before anything reads the save.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "core/SceneTree.hpp"
#include "io/FileSystem.hpp"
#include "menu/Main.hpp"
#include "play/GameManager.hpp"
#include "services/GameSettings.hpp"
#include "presentation/ProcessServices.hpp"
#include "web/WebApp.hpp"
#include "web/WebBackends.hpp"
#include "wiring/ScreenWiring.hpp"

using namespace combrite;

namespace {

constexpr const char* RESOURCE_ROOT = "/res";
constexpr const char* USER_ROOT = "/user";

struct Options {
    std::string level;
    std::string community;
    bool debug_log = false;
    bool editor = false;
};

Options parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--level") options.level = argv[i + 1];
        else if (arg == "--community") options.community = argv[i + 1];
        else if (arg == "--log") options.debug_log = std::string_view(argv[i + 1]) == "debug";
        else if (arg == "--editor") options.editor = std::string_view(argv[i + 1]) == "on";
        else Log::error(std::string("ERROR: Unknown page option ") + argv[i]);
    }
    return options;
}

// The text of a shipped level named in the page's address, or nothing when it names none. Only
// plain relative names inside the shipped folders pass: no "..", no absolute path.
std::optional<std::string> shipped_level_text(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./ ") !=
            std::string_view::npos) {
        return std::nullopt;
    }
    const bool bare = name.find('/') == std::string_view::npos;
    return FileSystem::read_text(std::string(ResourcePaths::RES_PREFIX) + (bare ? "levels/" : "") + std::string(name));
}

// The editor (on the named level, else the default one), or the named level on a play screen of
// its own (as a level file given to the desktop program), or the menu when the name is no
// shipped level or none is named.
void make_first_screen(Node& root, const Options& options) {
    ScreenWiring::install(*root.tree());
    if (options.editor) {
        auto text = shipped_level_text(options.level);
        root.add_child(std::make_unique<GameManager>(text ? LevelLaunch::standalone_text(std::move(*text)) : LevelLaunch{},
                                                     GameManager::Mode::EDITOR));
        return;
    }
    if (!options.level.empty()) {
        if (auto text = shipped_level_text(options.level)) {
            root.add_child(std::make_unique<GameManager>(LevelLaunch::standalone_text(std::move(*text))));
            return;
        }
        Log::error("ERROR: No shipped level named " + options.level);
    }
    root.add_child(std::make_unique<Main>());
}

// Lives as long as the page: the browser calls back into it after main() has returned.
struct WebGame {
    WebBackends backends;  // before the window: screens release their sounds before the audio goes
    WebApp app;
    std::unique_ptr<ProcessServices> services;
    Options options;
};

}  // namespace

int main(int argc, char** argv) {
    ResourcePaths::set_resource_root(RESOURCE_ROOT);
    ResourcePaths::set_user_root(USER_ROOT);
    auto* game = new WebGame;
    game->options = parse_options(argc, argv);
    if (game->options.debug_log) Log::set_debug_to_console(true);
    if (!game->options.community.empty()) {
        setenv(GameSettings::COMMUNITY_URL_VARIABLE, game->options.community.c_str(), 1);
    }
    if (!game->app.ok()) return 1;
    game->backends.storage().load(USER_ROOT, [game] {
        game->services = std::make_unique<ProcessServices>();
        make_first_screen(game->app.tree().root(), game->options);
        game->app.set_started();
    });
    game->app.run();
    return 0;
}
