// The game program: makes the first screen and runs it in a window, or headless for a screenshot.
#include <memory>

#include "ExitCode.hpp"
#include "GameManager.hpp"
#include "GameOptions.hpp"
#include "HeadlessRunner.hpp"
#include "PlatformBackends.hpp"
#include "ProcessServices.hpp"
#include "SdlApp.hpp"

using namespace combrite;

namespace {

// Until the menu screen exists, the program opens a play screen on the default level.
void make_first_screen(Node& root) { root.add_child(std::make_unique<GameManager>()); }

int take_screenshot(const GameOptions& options) {
    HeadlessRunner runner(options.size);
    ProcessServices services;
    make_first_screen(runner.root());
    runner.run_for(options.after);
    return runner.render().save_png(options.screenshot) ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace

int main(int argc, char** argv) {
    const GameOptions options = GameOptions::parse(argc, argv);
    if (const auto answered = options.answer_without_playing()) return *answered;
    if (!options.screenshot.empty()) return take_screenshot(options);
    // Screens and services release their sounds before the audio server that loaded them goes.
    PlatformBackends backends;
    SdlApp app(options.size);
    if (!app.ok()) return ExitCode::NO;
    ProcessServices services;  // after the window and audio exist, before the first screen
    make_first_screen(app.tree().root());
    return app.run();
}
