// A menu screen on the shipped levels at 1920 x 1080, sound silent, a user folder of its own
// (named by the process, so two runs at once keep apart).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "audio/NullAudioServer.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "core/MemoryClipboard.hpp"
#include "core/SceneTree.hpp"
#include "menu/Main.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/UIScaler.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "services/GameSettings.hpp"
#include "wiring/ScreenWiring.hpp"

namespace combrite {

// Puts a menu screen up in a headless runner, with the theme, settings and scaler it uses held as
// members, and takes it down again when the struct leaves scope. The constructor sets the log
// switches, folders, clipboard and audio server first, then provides the services to the tree, and
// adds the screen last. Those first settings are static, so only one session may live at a time in
// a process.
struct MenuBenchSession {
    HeadlessRunner runner{{1920, 1080}};
    MemoryClipboard clipboard;
    NullAudioServer audio;
    AppTheme theme;
    UIScaler scaler;
    std::unique_ptr<GameSettings> settings;
    std::filesystem::path user =
        std::filesystem::temp_directory_path() / ("combrite-bench-menu-" + std::to_string(::getpid()));
    // Owned by the tree's root, so it dangles once that child is removed.
    Main* main = nullptr;

    MenuBenchSession() {
        ScreenWiring::install(runner.tree());
        Log::set_info_to_console(false);
        Log::set_errors_to_console(false);
        ResourcePaths::set_resource_root(COMBRITE_SOURCE_DIR);
        // A folder left by an earlier process with the same id would otherwise bring its files
        // into this run.
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(user);
        ResourcePaths::set_user_root(user);
        Clipboard::set_current(&clipboard);
        AudioServer::set_current(&audio);
        scaler.compute_dimensions({1920, 1080});
        settings = std::make_unique<GameSettings>(theme);
        runner.tree().provide(theme);
        runner.tree().provide(*settings);
        runner.tree().provide(scaler);
        main = runner.root().add_child(std::make_unique<Main>());
        runner.step();
    }
    ~MenuBenchSession() {
        while (!runner.root().children().empty()) runner.root().remove_child(runner.root().children().back().get());
        settings.reset();
        // Both current pointers refer to members, so they are cleared before the members go.
        AudioServer::set_current(nullptr);
        Clipboard::set_current(nullptr);
        std::filesystem::remove_all(user);
    }
    MenuBenchSession(const MenuBenchSession&) = delete;
    MenuBenchSession& operator=(const MenuBenchSession&) = delete;
};

}  // namespace combrite
