// The game program: makes the first screen and runs it in a window, or headless for a screenshot.
//   combrite [--size WxH] [--verbose] [--screenshot FILE [--after SECONDS]]
//            [--menu STATE | LEVEL_FILE | --editor [LEVEL]]
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "AndroidMainMenu.hpp"
#include "FileSystem.hpp"
#include "GameManager.hpp"
#include "HeadlessRunner.hpp"
#include "Log.hpp"
#include "Main.hpp"
#include "PlatformBackends.hpp"
#include "ProcessServices.hpp"
#include "SdlApp.hpp"

using namespace combrite;

namespace {

struct Options {
    Vec2i size{1280, 720};
    std::string screenshot;
    double after = 1.0;
    std::string menu_state;  // the menu opens on this panel
    std::string level_file;  // a level played on its own, instead of the menu
    bool editor = false;
    std::string editor_level;  // empty: the default level
};

constexpr const char* USAGE =
    "usage: combrite [--size WxH] [--verbose] [--screenshot FILE [--after SECONDS]]\n"
    "                [--menu STATE | LEVEL_FILE | --editor [LEVEL]]\n";

std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Vec2i> parse_size(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parse_number(text.substr(0, x)), h = parse_number(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return std::nullopt;
    return Vec2i{static_cast<int>(*w), static_cast<int>(*h)};
}

// Nothing when the command line is wrong (the reason is printed).
std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--screenshot" && has_value) {
            options.screenshot = argv[++i];
        } else if (arg == "--after" && has_value) {
            const auto seconds = parse_number(argv[++i]);
            if (!seconds || *seconds < 0 || *seconds > 3600) {
                std::fprintf(stderr, "combrite: --after wants a number of seconds from 0 to 3600\n");
                return std::nullopt;
            }
            options.after = *seconds;
        } else if (arg == "--verbose") {
            Log::set_debug_to_console(true);  // per-click traces, as COMBRITE_LOG=debug gives
        } else if (arg == "--editor") {
            options.editor = true;
            if (has_value && !std::string_view(argv[i + 1]).starts_with("--")) {
                options.editor_level = std::filesystem::absolute(argv[++i]).string();
            }
        } else if (arg == "--size" && has_value) {
            const auto size = parse_size(argv[++i]);
            if (!size) {
                std::fprintf(stderr, "combrite: --size wants WIDTHxHEIGHT, for example 1280x720\n");
                return std::nullopt;
            }
            options.size = *size;
        } else if (arg == "--menu" && has_value) {
            options.menu_state = argv[++i];
            if (!AndroidMainMenu::is_menu_state(options.menu_state)) {
                std::fprintf(stderr, "combrite: --menu wants one of main, campaign, extra, vault, vault_stats, "
                                     "community, settings\n");
                return std::nullopt;
            }
        } else if (!arg.starts_with("-") && options.level_file.empty()) {
            options.level_file = arg;
        } else {
            std::fprintf(stderr, "combrite: unknown or incomplete option %s\n%s", argv[i], USAGE);
            return std::nullopt;
        }
    }
    if ((!options.menu_state.empty()) + (!options.level_file.empty()) + options.editor > 1) {
        std::fprintf(stderr, "combrite: --menu, a level file and --editor exclude each other\n%s", USAGE);
        return std::nullopt;
    }
    return options;
}

// The menu (on the asked panel), the level file on a play screen of its own, or the editor.
// False when the level file cannot be read.
bool make_first_screen(Node& root, const Options& options) {
    if (options.editor) {
        auto screen = std::make_unique<GameManager>();
        screen->mode = GameManager::Mode::EDITOR;
        screen->selected_level_file = options.editor_level;
        root.add_child(std::move(screen));
        return true;
    }
    if (options.level_file.empty()) {
        Main* menu = root.add_child(std::make_unique<Main>());
        if (!options.menu_state.empty()) menu->controller().show_state_at_once(options.menu_state);
        return true;
    }
    auto text = FileSystem::read_text(options.level_file);
    if (!text) {
        std::fprintf(stderr, "combrite: cannot read %s\n", options.level_file.c_str());
        return false;
    }
    auto game = std::make_unique<GameManager>();
    game->load_from_clipboard = true;
    game->clipboard_content = std::move(*text);
    game->standalone = true;
    root.add_child(std::move(game));
    return true;
}

int take_screenshot(const Options& options) {
    HeadlessRunner runner(options.size);
    ProcessServices services;
    if (!make_first_screen(runner.root(), options)) return 1;
    runner.run_for(options.after);
    return runner.render().save_png(options.screenshot) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse_options(argc, argv);
    if (!options) return 2;
    if (!options->screenshot.empty()) return take_screenshot(*options);
    // Screens and services release their sounds before the audio server that loaded them goes.
    PlatformBackends backends;
    SdlApp app(options->size);
    if (!app.ok()) return 1;
    ProcessServices services;  // after the window and audio exist, before the first screen
    if (!make_first_screen(app.tree().root(), *options)) return 1;
    return app.run();
}
