// A scripted play session: one play screen in a stepped frame loop with a fake clock, a memory
// clipboard, a silent audio server that records plays, a fresh user folder and fixture resources.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AppTheme.hpp"
#include "Camera2D.hpp"
#include "Label2D.hpp"
#include "Clipboard.hpp"
#include "FakeClock.hpp"
#include "GameManager.hpp"
#include "GameSettings.hpp"
#include "LogCapture.hpp"
#include "MainLoop.hpp"
#include "MemoryClipboard.hpp"
#include "NullAudioServer.hpp"
#include "PlayScreenUi.hpp"
#include "Random.hpp"
#include "ResourcePaths.hpp"
#include "Screen.hpp"
#include "UIScaler.hpp"
#include "Viewport.hpp"
#include "../services/UserFolder.hpp"

namespace combrite::test {

class PlaySession {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit PlaySession(Vec2 screen_size = {1920, 1080}) {
        ResourcePaths::set_resource_root(std::filesystem::path(COMBRITE_FIXTURES_DIR) / "screens" / "res");
        Clock::set_current(&clock);
        Clipboard::set_current(&clipboard);
        AudioServer::set_current(&audio);
        Screen::current().set_size(screen_size);
        Screen::current().set_feature("mobile", false);
        scaler.compute_dimensions(screen_size);
        Random::current().seed(7);
        settings = std::make_unique<GameSettings>(theme);
    }
    ~PlaySession() {
        loop.reset();
        settings.reset();
        AudioServer::set_current(nullptr);
        Clipboard::set_current(nullptr);
        Clock::set_current(nullptr);
    }

    // Makes the screen; `configure` sets its launch parameters before it starts.
    template <typename F>
    GameManager& start(F&& configure) {
        auto screen = std::make_unique<GameManager>();
        configure(*screen);
        game = loop->tree().root().add_child(std::move(screen));
        step();  // the camera fit waits one frame
        step();
        return *game;
    }
    GameManager& start_level(const std::string& file) {
        return start([&](GameManager& g) { g.selected_level_file = file; });
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(FRAME);
            loop->step(FRAME);
        }
    }
    void wait(double seconds) { step(static_cast<int>(seconds / FRAME + 0.5)); }

    void send(InputEvent event) {
        loop->push_event(std::move(event));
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

    HexCell* cell(Vec2i coord) const { return game->board().get_cell(coord); }
    Vec2 screen_of(Vec2i coord) const {
        return loop->tree().service<Viewport>().world_to_screen(HexGrid::hex_to_pixel(coord));
    }
    void click_cell(Vec2i coord, MouseButton button = MouseButton::LEFT) { click(button, screen_of(coord)); }
    // A screen point whose board slot holds nothing.
    Vec2 background() const { return {60, 540}; }

    int plays_of(const std::string& sound) const {
        int n = 0;
        for (const auto& r : audio.play_record()) n += r.sound.ends_with(sound) ? 1 : 0;
        return n;
    }

    LogCapture log;
    UserFolder user;
    FakeClock clock{5000.0};
    MemoryClipboard clipboard;
    NullAudioServer audio;
    AppTheme theme;
    UIScaler scaler;
    std::unique_ptr<GameSettings> settings;
    std::unique_ptr<MainLoop> loop = std::make_unique<MainLoop>();
    GameManager* game = nullptr;
};

}  // namespace combrite::test
