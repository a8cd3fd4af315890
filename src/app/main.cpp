// The game program: makes the first screen and runs it in a window, or headless for a screenshot.
// Its command line and help are GameOptions and GameHelp.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/RandomLevel.hpp"
#include "app/GameOptions.hpp"
#include "base/ExitCode.hpp"
#include "base/FileAccess.hpp"
#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/Main.hpp"
#include "model/LevelLoader.hpp"
#include "play/GameManager.hpp"
#include "presentation/IconArt.hpp"
#include "presentation/IconRaster.hpp"
#include "presentation/ProcessServices.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "sdl/PlatformBackends.hpp"
#include "sdl/SdlApp.hpp"
#include "services/SaveWriter.hpp"
#include "wiring/ScreenWiring.hpp"

using namespace combrite;

namespace {

// Drawn once at start: big enough for a dock, small enough to cost nothing.
constexpr int WINDOW_ICON_SIDE = 64;

// What the program makes of the level file named on its command line.
enum class FileCheck { NONE_NAMED, READS, NO_LEVEL, CANNOT_OPEN };

// Said on the console, in the system's or the reader's words. A file that cannot be opened ends
// the program at once; one that opens but is no level still starts, to say so in a dialog too.
FileCheck check_level_file(const std::string& path) {
    if (path.empty()) return FileCheck::NONE_NAMED;
    const FileAccess::ReadResult file = FileAccess::read_file(path, LevelLoader::MAX_TEXT_BYTES);
    if (file.error == FileAccess::ReadError::CANNOT_OPEN) {
        std::fprintf(stderr, "combrite: cannot read %s: %s\n", path.c_str(), file.system_reason.c_str());
        return FileCheck::CANNOT_OPEN;
    }
    const std::string why = LevelLoader::file_refusal(path);
    if (why.empty()) return FileCheck::READS;
    std::fprintf(stderr, "combrite: cannot read %s: %s\n", path.c_str(), why.c_str());
    return FileCheck::NO_LEVEL;
}

std::string named_file(const GameOptions& options) {
    if (options.editor) return options.editor_level;
    return options.level_file.empty() ? "" : std::filesystem::absolute(options.level_file).string();
}

// The menu (on the asked panel), the level file on a play screen of its own, or the editor. A
// named file stands alone: nothing is recorded for it, and its failure is said in a dialog.
void make_first_screen(Node& root, const GameOptions& options) {
    ScreenWiring::install(*root.tree());
    if (!options.code.empty()) {
        std::string error;
        const std::string text = RandomLevel::make(*RandomLevelCode::parse(options.code, error));
        root.add_child(std::make_unique<GameManager>(LevelLaunch::random(text, options.code)));
        return;
    }
    if (!options.editor && options.level_file.empty()) {
        Main* menu = root.add_child(std::make_unique<Main>());
        if (!options.menu_state.empty()) menu->controller().show_state_at_once(options.menu_state);
        return;
    }
    const std::string file = named_file(options);
    root.add_child(std::make_unique<GameManager>(file.empty() ? LevelLaunch{} : LevelLaunch::standalone_file(file),
                                                 options.editor ? GameManager::Mode::EDITOR : GameManager::Mode::PLAYER));
}

// A level file that is no level makes the program's answer 3, whatever happens after the dialog.
int answer(FileCheck check, int code) {
    return check == FileCheck::NO_LEVEL && code == ExitCode::SUCCESS ? ExitCode::UNREADABLE : code;
}

int take_screenshot(const GameOptions& options, FileCheck check) {
    HeadlessRunner runner(options.size);
    runner.tree().service<ProcessServices>();
    make_first_screen(runner.root(), options);
    runner.run_for(options.after);
    return answer(check, runner.render().save_png(options.screenshot) ? ExitCode::SUCCESS : ExitCode::NO);
}

}  // namespace

int main(int argc, char** argv) {
    const GameOptions options = GameOptions::parse(argc, argv);
    if (const auto answered = options.answer_without_playing()) return *answered;
    if (options.verbose) Log::set_debug_to_console(true);  // per-click traces, as COMBRITE_LOG=debug gives
    const FileCheck check = check_level_file(named_file(options));
    if (check == FileCheck::CANNOT_OPEN) return ExitCode::UNREADABLE;
    if (!options.screenshot.empty()) return take_screenshot(options, check);
    // Screens and services release their sounds before the audio server that loaded them goes.
    SdlApp::set_window_class(COMBRITE_APP_ID);
    PlatformBackends backends;
    SdlApp app(options.size);
    if (!app.ok()) return ExitCode::NO;
    app.set_icon(IconRaster::draw(IconArt::shapes(), WINDOW_ICON_SIDE), WINDOW_ICON_SIDE);
    SaveWriter save_writer;    // saves are written off the loop; its end waits for the last one
    app.tree().service<ProcessServices>();  // after the window and audio exist, before the first screen
    make_first_screen(app.tree().root(), options);
    return answer(check, app.run());
}
