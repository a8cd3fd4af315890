// A scene without a display: its own main loop on a fake clock and a fake screen size, stepped a
// frame (1/60 s) at a time, with input injected as engine events and frames rendered offscreen by
// SDL's software renderer. Its tree has a screen of its own and the fake clock; while it lives
// it is the current font backend (restored when it is destroyed). Tests and the game's --screenshot run on it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "input/InputEvent.hpp"
#include "loop/FakeClock.hpp"
#include "loop/MainLoop.hpp"
#include "math/Vec2i.hpp"
#include "scene/Viewport.hpp"
#include "sdl/FrameImage.hpp"
#include "sdl/SdlFonts.hpp"
#include "sdl/SdlRenderer.hpp"

namespace combrite {

class HeadlessRunner {
public:
    static constexpr double FRAME_TIME = 1.0 / 60.0;

    explicit HeadlessRunner(Vec2i size = {1280, 720});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    MainLoop& loop() { return loop_; }
    SceneTree& tree() { return loop_.tree(); }
    Node& root() { return loop_.tree().root(); }
    Viewport& viewport() { return loop_.tree().service<Viewport>(); }
    Screen& screen() { return loop_.tree().service<Screen>(); }
    FakeClock& clock() { return clock_; }
    SdlFonts& fonts() { return fonts_; }

    // Runs frames, moving the clock FRAME_TIME before each; true when the last one drew changes.
    bool step(int frames = 1);
    // Runs whole frames until `seconds` have passed (at least one frame).
    void run_for(double seconds);
    // Queued for the next frame.
    void inject(InputEvent event) { loop_.push_event(std::move(event)); }

    // Player actions, each delivered in a frame of its own.
    void press(Vec2 position, MouseButton button = MouseButton::LEFT);
    void release(Vec2 position, MouseButton button = MouseButton::LEFT);
    void click(Vec2 position, MouseButton button = MouseButton::LEFT);
    void move_pointer(Vec2 position);
    void key(Key key, KeyModifiers modifiers = {});

    // Changes the fake screen size (announced through Screen::size_changed).
    void resize(Vec2i size);
    // Renders the current drawing list offscreen.
    FrameImage render();

private:
    void send_button(Vec2 position, MouseButton button, bool pressed);
    Vec2i size_;
    FakeClock clock_;
    SdlFonts fonts_;
    MainLoop loop_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> sdl_renderer_;
    FontBackend* previous_fonts_ = nullptr;
    Vec2 pointer_;
};

}  // namespace combrite
