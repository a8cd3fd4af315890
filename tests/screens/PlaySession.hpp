// A scripted play session: one play screen in a headless runner (stepped frames, fake clock,
// offscreen pixels), a memory clipboard, a silent audio server that records plays, a fresh user
// folder and fixture resources.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../services/UserFolder.hpp"
#include "audio/NullAudioServer.hpp"
#include "base/LogCapture.hpp"
#include "base/ResourcePaths.hpp"
#include "core/Clipboard.hpp"
#include "core/MemoryClipboard.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Control.hpp"
#include "loop/FakeClock.hpp"
#include "math/Random.hpp"
#include "play/GameManager.hpp"
#include "play/PlayScreenUi.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/UIScaler.hpp"
#include "scene/Camera2D.hpp"
#include "scene/Label2D.hpp"
#include "scene/Viewport.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "services/GameSettings.hpp"
#include "wiring/ScreenWiring.hpp"

namespace combrite::test {

class PlaySession {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit PlaySession(Vec2i screen_size = {1920, 1080}) : runner(screen_size), clock(runner.clock()) {
        ResourcePaths::set_resource_root(std::filesystem::path(COMBRITE_FIXTURES_DIR) / "screens" / "res");
        Clipboard::set_current(&clipboard);
        AudioServer::set_current(&audio);
        runner.tree().service<Random>().seed(7);
        runner.tree().provide(theme);
        runner.tree().provide(scaler);
        start_settings_again();
        ScreenWiring::install(runner.tree());
    }
    ~PlaySession() {
        close();  // the board goes before the theme it follows
        settings.reset();
        AudioServer::set_current(nullptr);
        Clipboard::set_current(nullptr);
    }

    // The settings made afresh from the save, as a new run of the program makes them.
    void start_settings_again() {
        settings = std::make_unique<GameSettings>(theme);
        runner.tree().provide(*settings);
    }

    // Makes the screen on `launch` and lets it start.
    GameManager& start(LevelLaunch launch = {}, GameManager::Mode mode = GameManager::Mode::PLAYER) {
        game = runner.root().add_child(std::make_unique<GameManager>(std::move(launch), mode));
        step();  // the camera fit waits one frame
        step();
        return *game;
    }
    // Ends the current screen, as leaving it for another one does.
    void close() {
        if (game) runner.root().remove_child(game);
        game = nullptr;
    }
    GameManager& start_level(const std::string& file) {
        return start(LevelLaunch::file(file));
    }

    void step(int frames = 1) {
        if (frames > 0) runner.step(frames);
    }
    void wait(double seconds) { step(static_cast<int>(seconds / FRAME + 0.5)); }

    void send(InputEvent event) {
        runner.inject(std::move(event));
        step();
    }
    void key(Key k, bool ctrl = false) {
        KeyEvent e;
        e.key = k;
        e.modifiers.ctrl = ctrl;
        send(e);
    }
    void mouse(MouseButton button, Vec2 at, bool pressed = true) {
        MouseButtonEvent e;
        e.button = button;
        e.pressed = pressed;
        e.position = at;
        send(e);
    }
    void motion(Vec2 at) {
        MouseMotionEvent e;
        e.position = at;
        send(e);
    }
    void click(MouseButton button, Vec2 at) {
        motion(at);
        mouse(button, at, true);
        if (button == MouseButton::LEFT || button == MouseButton::RIGHT || button == MouseButton::MIDDLE) {
            mouse(button, at, false);
        }
    }
    void touch(int index, Vec2 at, bool pressed = true) {
        TouchEvent e;
        e.index = index;
        e.pressed = pressed;
        e.position = at;
        send(e);
    }
    void drag(int index, Vec2 at) {
        DragEvent e;
        e.index = index;
        e.position = at;
        send(e);
    }

    // A press at a control's centre, as a player's click or tap.
    void press(Control& control) {
        const Rect2 r = control.screen_rect();
        click(MouseButton::LEFT, r.position + r.size / 2.0);
    }
    // A control found by names from `from` downward.
    static Control& at(Node& from, std::initializer_list<const char*> path) {
        Node* node = &from;
        for (const char* name : path) {
            Node* next = node->find_child(name);
            if (!next) throw std::runtime_error(std::string("no child ") + name + " under " + node->name());
            node = next;
        }
        return dynamic_cast<Control&>(*node);
    }
    // Restart as a player asks for it: Menu, then Restart in the pause menu.
    void restart() {
        press(at(game->ui(), {"MenuButton"}));
        press(at(game->ui(), {"MenuOverlay", "Centre", "MenuPanel", "Column", "RestartButton"}));
    }
    // The in-game settings as a player opens them: the pause menu (unless it is open), then Settings.
    void open_settings() {
        if (!game->ui().is_pause_menu_open()) press(at(game->ui(), {"MenuButton"}));
        press(at(game->ui(), {"MenuOverlay", "Centre", "MenuPanel", "Column", "SettingsButton"}));
    }

    HexCell* cell(Vec2i coord) const { return game->board().get_cell(coord); }
    Vec2 screen_of(Vec2i coord) {
        return runner.viewport().world_to_screen(HexGrid::hex_to_pixel(coord));
    }
    void click_cell(Vec2i coord, MouseButton button = MouseButton::LEFT) { click(button, screen_of(coord)); }
    // A screen point whose board slot holds nothing.
    Vec2 background() const { return {60, 540}; }

    int plays_of(const std::string& sound) const {
        int n = 0;
        for (const auto& r : audio.play_record()) n += r.sound.ends_with(sound) ? 1 : 0;
        return n;
    }

    HeadlessRunner runner;
    FakeClock& clock;
    LogCapture log;
    UserFolder user;
    MemoryClipboard clipboard;
    NullAudioServer audio;
    AppTheme theme;
    UIScaler scaler{runner.screen()};  // follows the runner's resizes, as the program's does
    std::unique_ptr<GameSettings> settings;
    GameManager* game = nullptr;
};

}  // namespace combrite::test
