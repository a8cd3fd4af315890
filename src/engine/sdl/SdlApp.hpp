// The game's window and loop: a resizable, high-DPI aware window (1280 x 720 at first) with a
// vsynced renderer. Each pass turns SDL events into engine events, steps the main loop on the
// system clock and presents only when the drawing changed. While something moves, passes come
// at most 60 a second; when nothing is due (MainLoop::time_to_next_frame) the loop sleeps until
// the next event, the next timer, or work finishing elsewhere wakes it. The screen size is the
// drawable size in pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "loop/MainLoop.hpp"
#include "math/Vec2i.hpp"
#include "sdl/SdlFonts.hpp"
#include "sdl/SdlInput.hpp"
#include "sdl/SdlRenderer.hpp"

namespace combrite {

class SdlApp {
public:
    // `window_flags` are SDL window flags besides resizable and high-DPI: the browser's window is
    // made for OpenGL at once, so that its renderer need not make it again.
    explicit SdlApp(Vec2i size = {1280, 720}, const std::string& title = "Combrite", std::uint32_t window_flags = 0);
    // The name desktops match the window to its launcher by (the X11 class and the Wayland app
    // id), unless the user set SDL's own variables for them. SDL reads it when its video starts,
    // so this comes before any backend starts it (the clipboard does).
    static void set_window_class(const std::string& name);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // False when no window could be made (the reason is logged).
    bool ok() const { return renderer_ != nullptr; }
    // The window's icon: `side` x `side` pixels of straight-alpha RGBA, rows top to bottom.
    void set_icon(const std::vector<std::uint8_t>& rgba, int side);
    MainLoop& loop() { return loop_; }
    SceneTree& tree() { return loop_.tree(); }
    // Runs until a quit request; returns the process exit code.
    int run();
    // Passes of the loop so far (each one a wake-up of the process), and frames presented.
    std::uint64_t passes() const { return passes_; }
    std::uint64_t presented_frames() const { return presented_; }
    // One pass: pending SDL events, a frame of the loop, and a present when the drawing changed
    // (false when it did not). For hosts that own the loop themselves, such as a browser.
    bool run_frame();
    // Milliseconds the last frame's loop step took (input, timers, tweens, the drawing list),
    // without rendering and presenting.
    double last_step_ms() const { return last_step_ms_; }

private:
    void update_screen_size();
    double pixel_ratio() const;
    // Sleeps until the next event, or at most `seconds`.
    void wait(double seconds);

    double last_frame_time_ = -1.0;
    bool slept_ = false;  // the loop slept before this pass: the time since counts as idle
    double last_step_ms_ = 0.0;
    std::vector<InputEvent> events_;

    bool video_started_ = false;
    bool without_display_ = false;  // the offscreen or dummy video driver
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlRenderer> sdl_renderer_;
    SdlInput input_;
    MainLoop loop_;
    std::uint64_t passes_ = 0;
    std::uint64_t presented_ = 0;
};

}  // namespace combrite
