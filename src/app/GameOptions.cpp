// Reads the game's command line and answers the requests that need no game: help, version, usage.
#include "app/GameOptions.hpp"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "analysis/RandomLevelCode.hpp"
#include "app/GameHelp.hpp"
#include "base/ExitCode.hpp"
#include "base/ResourcePaths.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "ProjectVersion.hpp"

namespace combrite {

namespace {

// Turns the command line into a GameOptions value and settles the requests that end the program
// before a game starts. parse() reads the arguments in one pass and goes on after a fault, keeping
// the message in error instead of printing it. main() then calls answer_without_playing(), which
// prints what is due and gives the exit code, or gives nothing when the game should start. The
// small parsers return nothing for text they refuse and leave the wording to parse().
constexpr int MAX_SIDE = 16384;
// The --after error below and the help text spell this limit out as 3600.
constexpr double MAX_AFTER = 3600;

// The whole text must be a number: "1.5s", an empty text and a leading space or plus sign are
// refused. The system's locale plays no part.
std::optional<double> parse_number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first small x, so "12x34x5" fails on its second half "34x5". Fractions pass and
// are cut off: "800.9x600" gives 800 by 600.
std::optional<Vec2i> parse_size(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = parse_number(text.substr(0, x)), h = parse_number(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > MAX_SIDE || *h > MAX_SIDE) return std::nullopt;
    return Vec2i{static_cast<int>(*w), static_cast<int>(*h)};
}

// Says which folders were searched, so a broken install or a bare build folder is easy to mend.
bool report_missing_resources() {
    // True means the resources are missing and the message was printed.
    if (ResourcePaths::holds_resources(ResourcePaths::resource_root())) return false;
    std::cerr << "combrite: cannot find the game's levels, vault and assets folders; looked in:\n";
    for (const auto& root : ResourcePaths::searched_roots()) std::cerr << "  " << root.string() << '\n';
    return true;
}

}  // namespace

GameOptions GameOptions::parse(int argc, const char* const* argv) {
    GameOptions options;
    // The first fault is kept; --help anywhere still wins over it.
    const auto fail = [&](std::string why) {
        if (options.error.empty()) options.error = std::move(why);
    };
    // The default of 1 second hides whether --after was given, so this flag records it. The check
    // against --screenshot waits until after the loop, which lets the two options come in either
    // order.
    bool after_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takes_value = arg == "--screenshot" || arg == "--after" || arg == "--size" || arg == "--menu" ||
                                 arg == "--code";
        // Catching a missing value here lets the branches below read argv[++i] without a bounds
        // check. The next argument is taken whatever it looks like: "--screenshot --help" names a
        // file "--help" and asks for no help.
        if (takes_value && i + 1 >= argc) {
            fail(std::string(arg) + " needs a value");
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--screenshot") {
            options.screenshot = argv[++i];
        } else if (arg == "--after") {
            const auto seconds = parse_number(argv[++i]);
            after_given = true;
            if (seconds && *seconds >= 0 && *seconds <= MAX_AFTER) options.after = *seconds;
            else fail("--after wants a number of seconds from 0 to 3600");
        } else if (arg == "--size") {
            const auto size = parse_size(argv[++i]);
            if (!size) fail("--size wants WIDTHxHEIGHT, for example 1280x720");
            else options.size = *size;
        } else if (arg == "--menu") {
            options.menu_state = argv[++i];
            if (!AndroidMainMenu::is_menu_state(options.menu_state)) {
                fail("--menu wants one of main, campaign, extra, vault, vault_stats, community, settings, random");
            }
        } else if (arg == "--code") {
            std::string why;
            // main() parses this text again and uses the result untested, so only the text of a
            // code that parsed may be stored here.
            if (const auto code = RandomLevelCode::parse(argv[++i], why)) options.code = code->text();
            else fail("--code wants a random level's code: " + why);
        } else if (arg == "--editor") {
            options.editor = true;
            // The level is optional: an argument that is not an option is the editor's file.
            if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("-")) {
                options.editor_level = std::filesystem::absolute(argv[++i]).string();
            }
        } else if (arg.size() > 1 && arg.starts_with('-')) {
            // A lone "-" is too short for this branch and is treated as a level file's name.
            fail("unknown option " + std::string(arg));
        } else if (!options.level_file.empty() || !options.editor_level.empty()) {
            // Also catches the second name in "--editor a b", where a has already gone to the
            // editor.
            fail("one level file only");
        } else {
            options.level_file = arg;
        }
    }
    // Each bool adds 0 or 1, so --editor with --code gives 2 and fails. The editor's own level is
    // not in the sum, which lets "--editor FILE" count once.
    if (!options.menu_state.empty() + !options.level_file.empty() + options.editor + !options.code.empty() > 1) {
        fail("--menu, a level file, --code and --editor exclude each other");
    }
    if (after_given && options.screenshot.empty()) fail("--after needs --screenshot");
    return options;
}

std::optional<int> GameOptions::answer_without_playing() const {
    const HelpText& text = GameHelp::help();
    if (help) {
        std::cout << text.text();
        return ExitCode::SUCCESS;
    }
    // Tested before the error, so --version is answered even beside a faulty argument.
    if (version) {
        std::cout << text.name << ' ' << PROJECT_VERSION << '\n';
        return ExitCode::SUCCESS;
    }
    if (!error.empty()) {
        std::cerr << text.name << ": " << error << '\n' << text.usage() << "Try '" << text.name << " --help'.\n";
        return ExitCode::USAGE;
    }
    // Comes last so that help, version and usage errors are answered even where the game's folders
    // are absent.
    if (report_missing_resources()) return ExitCode::NO;
    return std::nullopt;
}

}  // namespace combrite
