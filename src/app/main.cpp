// The game program: makes the first screen and runs it in a window, or headless for a screenshot.
// Its command line and help are GameOptions and GameHelp.
#include <cstdio>
#include <memory>

#include "app/GameOptions.hpp"
#include "base/ExitCode.hpp"
#include "base/Log.hpp"
#include "io/FileSystem.hpp"
#include "core/SceneTree.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/Main.hpp"
#include "play/GameManager.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "sdl/PlatformBackends.hpp"
#include "sdl/SdlApp.hpp"
#include "presentation/ProcessServices.hpp"
#include "wiring/ScreenWiring.hpp"

using namespace combrite;

namespace {

// The menu (on the asked panel), the level file on a play screen of its own, or the editor.
// False when the level file cannot be read.
bool make_first_screen(Node& root, const GameOptions& options) {
    ScreenWiring::install(*root.tree());
    if (options.editor) {
        root.add_child(std::make_unique<GameManager>(LevelLaunch::file(options.editor_level), GameManager::Mode::EDITOR));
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
    root.add_child(std::make_unique<GameManager>(LevelLaunch::standalone_text(std::move(*text))));
    return true;
}

int take_screenshot(const GameOptions& options) {
    HeadlessRunner runner(options.size);
    ProcessServices services;
    if (!make_first_screen(runner.root(), options)) return ExitCode::UNREADABLE;
    runner.run_for(options.after);
    return runner.render().save_png(options.screenshot) ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace

int main(int argc, char** argv) {
    const GameOptions options = GameOptions::parse(argc, argv);
    if (const auto answered = options.answer_without_playing()) return *answered;
    if (options.verbose) Log::set_debug_to_console(true);  // per-click traces, as COMBRITE_LOG=debug gives
    if (!options.screenshot.empty()) return take_screenshot(options);
    // Screens and services release their sounds before the audio server that loaded them goes.
    PlatformBackends backends;
    SdlApp app(options.size);
    if (!app.ok()) return ExitCode::NO;
    ProcessServices services;  // after the window and audio exist, before the first screen
    if (!make_first_screen(app.tree().root(), options)) return ExitCode::UNREADABLE;
    return app.run();
}
