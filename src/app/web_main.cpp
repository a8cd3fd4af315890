// The game program in a browser page: the menu, one level on a play screen of its own, or the
// level editor. The page passes its address's query and level link as arguments:
//   --level NAME       a shipped level (a campaign file name, with or without ".combrite", or a
//                      path under the shipped folders)
//   --level-text TEXT  the level a link holds, played as a pasted one
//   --code CODE        the random level of a code, as a friend's code typed in the menu
//   --link-error WHY   a level link that did not unpack
//   --community URL    the community board's address
//   --log debug        per-click traces on the console too (the desktop's COMBRITE_LOG=debug)
//   --editor on        the level editor (on the level given with --level, or the default one)
// A level that cannot be opened is said on the menu. User storage is loaded from the browser's
// database before anything reads the save.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten.h>

#include "analysis/RandomLevelCode.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "base/TextPreview.hpp"
#include "core/SceneTree.hpp"
#include "io/FileSystem.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/Main.hpp"
#include "play/GameManager.hpp"
#include "services/GameSettings.hpp"
#include "presentation/ProcessServices.hpp"
#include "services/LevelLink.hpp"
#include "services/VaultDownload.hpp"
#include "web/WebApp.hpp"
#include "web/WebBackends.hpp"
#include "wiring/ScreenWiring.hpp"

using namespace combrite;

namespace {

constexpr const char* RESOURCE_ROOT = "/res";
constexpr const char* USER_ROOT = "/user";

constexpr std::string_view LEVEL_SUFFIX = ".combrite";

struct Options {
    std::string level;
    std::string level_text;
    std::string code;
    std::string link_error;
    std::string community;
    bool debug_log = false;
    bool editor = false;
};

Options parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--level") options.level = argv[i + 1];
        else if (arg == "--level-text") options.level_text = argv[i + 1];
        else if (arg == "--code") options.code = argv[i + 1];
        else if (arg == "--link-error") options.link_error = argv[i + 1];
        else if (arg == "--community") options.community = argv[i + 1];
        else if (arg == "--log") options.debug_log = std::string_view(argv[i + 1]) == "debug";
        else if (arg == "--editor") options.editor = std::string_view(argv[i + 1]) == "on";
        else Log::error(std::string("ERROR: Unknown page option ") + argv[i]);
    }
    return options;
}

// A shipped level named in the page's address: its text, or why there is none. Only plain
// relative names inside the shipped folders pass: no "..", no absolute path.
struct NamedLevel {
    std::optional<std::string> text;
    std::string problem;
};

NamedLevel shipped_level(std::string_view name) {
    if (name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./ ") !=
            std::string_view::npos) {
        return {std::nullopt, "The address asks for the level \"" + TextPreview::of(name) +
                                  "\", which is not the name of a level the game ships."};
    }
    std::string path(name);
    if (!path.ends_with(LEVEL_SUFFIX)) path += LEVEL_SUFFIX;
    const bool bare = path.find('/') == std::string::npos;
    auto text = FileSystem::read_text(std::string(ResourcePaths::RES_PREFIX) + (bare ? "levels/" : "") + path);
    if (!text) return {std::nullopt, "The game has no level named \"" + TextPreview::of(name) + "\"."};
    return {std::move(text), {}};
}

std::unique_ptr<GameManager> level_screen(std::string text) {
    return std::make_unique<GameManager>(LevelLaunch::standalone_text(std::move(text)));
}

// The editor (on the named level, else the default one), or the level of the page's address on a
// play screen of its own (as a level file given to the desktop program, nothing recorded), or the
// menu: on the Random panel making the address's code, or saying why when the address named a
// level that cannot be opened.
void make_first_screen(Node& root, const Options& options) {
    ScreenWiring::install(*root.tree());
    if (options.editor) {
        NamedLevel named = options.level.empty() ? NamedLevel{} : shipped_level(options.level);
        root.add_child(std::make_unique<GameManager>(
            named.text ? LevelLaunch::standalone_text(std::move(*named.text)) : LevelLaunch{}, GameManager::Mode::EDITOR));
        return;
    }
    if (!options.level_text.empty()) {
        root.add_child(level_screen(options.level_text));
        return;
    }
    std::string problem;
    if (!options.code.empty()) {
        // Made on the Random panel, with its sign, as a code typed there: the page draws first.
        if (const auto code = RandomLevelCode::parse(options.code, problem)) {
            root.add_child(std::make_unique<Main>())->controller().play_code(*code);
            return;
        }
        problem = "The address's level code \"" + TextPreview::of(options.code) + "\" cannot be played. " + problem;
    } else if (!options.link_error.empty()) {
        problem = "This link's level could not be read (" + TextPreview::of(options.link_error) +
                  "). Ask for the link again, whole.";
    } else if (!options.level.empty()) {
        NamedLevel named = shipped_level(options.level);
        if (named.text) {
            root.add_child(level_screen(std::move(*named.text)));
            return;
        }
        problem = std::move(named.problem);
    }
    auto& menu = *root.add_child(std::make_unique<Main>());
    if (!problem.empty()) {
        Log::error("ERROR: " + problem);
        menu.controller().show_message("Level Not Found", problem);
    }
}

EM_JS(char*, page_address, (), {
    var address = location.origin + location.pathname;
    var size = lengthBytesUTF8(address) + 1;
    var text = _malloc(size);
    stringToUTF8(address, text, size);
    return text;
});

// Lives as long as the page: the browser calls back into it after main() has returned.
struct WebGame {
    WebBackends backends;  // before the window: screens release their sounds before the audio goes
    WebApp app;
    ProcessServices* services = nullptr;  // the tree's
    Options options;
};

WebGame* g_game = nullptr;

}  // namespace

extern "C" {
// The page has unpacked the music, which it fetches after the first frame.
EMSCRIPTEN_KEEPALIVE void combrite_music_arrived() {
    if (g_game && g_game->services) g_game->services->settings.load_music();
}
// The vault's levels, also fetched after the first frame, are here or did not come.
EMSCRIPTEN_KEEPALIVE void combrite_vault_arrived() { VaultDownload::set_state(VaultDownload::State::HERE); }
EMSCRIPTEN_KEEPALIVE void combrite_vault_failed() { VaultDownload::set_state(VaultDownload::State::FAILED); }
}

int main(int argc, char** argv) {
    ResourcePaths::set_resource_root(RESOURCE_ROOT);
    ResourcePaths::set_user_root(USER_ROOT);
    auto* game = g_game = new WebGame;
    game->options = parse_options(argc, argv);
    VaultDownload::set_state(VaultDownload::State::COMING);
    char* address = page_address();
    LevelLink::set_page_address(address);
    std::free(address);
    if (game->options.debug_log) Log::set_debug_to_console(true);
    if (!game->options.community.empty()) {
        setenv(GameSettings::COMMUNITY_URL_VARIABLE, game->options.community.c_str(), 1);
    }
    if (!game->app.ok()) return 1;
    game->backends.storage().load(USER_ROOT, [game] {
        game->services = &game->app.tree().service<ProcessServices>();
        make_first_screen(game->app.tree().root(), game->options);
        game->app.set_started();
    });
    game->app.run();
    return 0;
}
