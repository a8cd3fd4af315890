// Window, renderer and the frame pacing of the game.
#include "sdl/SdlApp.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <string_view>

#include "core/SceneTree.hpp"
#include "jobs/CompletedIoSource.hpp"

#include "base/Log.hpp"
#include "core/Screen.hpp"
#include "draw/FontBackend.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

namespace {
// Opens the window and drives the main loop: run() alternates run_frame() and wait() until a quit
// is requested. A pass drains SDL's queue into engine events, steps the loop by the time since the
// last pass and presents only when that step reports a change. run() notes in slept_ whether the
// coming wait is a sleep until something is due, and the next run_frame() uses it to tell idle
// time from a stall. A finished job on another thread ends either kind of wait through
// push_wake_event().
constexpr double FRAME_TIME = 1.0 / 60.0;
constexpr double MAX_FRAME_DT = 0.25;  // after a stall, time jumps at most this far in one frame

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Without a display (the offscreen and dummy drivers) nothing but pushed events arrives, and
// SDL's own wait would poll every millisecond: the loop sleeps on its own there, looking at
// SDL's queue at least this often for events pushed from elsewhere.
constexpr double HEADLESS_LOOK_SECONDS = 1.0;

// Zero until the first SdlApp registers it, then kept for later ones. SDL returns the highest
// Uint32 when it has no event numbers left, and then no waker is installed.
Uint32 g_wake_event = 0;
std::mutex g_wake_mutex;
std::condition_variable g_wake;
// Guarded by g_wake_mutex. It stays set when a wake comes before the loop has begun to wait, so
// that wake is not lost.
bool g_woken = false;

// From any thread: an event of our own ends the loop's sleep, whichever way it sleeps.
void push_wake_event() {
    SDL_Event e{};
    e.type = g_wake_event;
    SDL_PushEvent(&e);
    {
        // Changing the flag under the lock keeps the waiter from testing it and then missing the
        // notify before it sleeps.
        const std::lock_guard lock(g_wake_mutex);
        g_woken = true;
    }
    g_wake.notify_all();
}

bool without_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}
}  // namespace

void SdlApp::set_window_class(const std::string& name) {
    ::setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), 0);
}

SdlApp::SdlApp(Vec2i size, const std::string& title) {
    // The two hints stop SDL from making mouse events out of touches and touches out of mouse
    // events, so one contact is not delivered twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("ERROR: cannot start SDL video: ") + SDL_GetError());
        return;
    }
    // Set before the steps that can return early, so the destructor balances the subsystem start
    // in those cases too.
    video_started_ = true;
    if (g_wake_event == 0) g_wake_event = SDL_RegisterEvents(1);
    if (g_wake_event != static_cast<Uint32>(-1)) CompletedIoSource::set_waker(push_wake_event);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("ERROR: cannot open the window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback asks for no vsync; the wait in run() then does the pacing. ok() depends on
    // renderer_ alone.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::error(std::string("ERROR: cannot make a renderer: ") + SDL_GetError());
        return;
    }
    fonts_ = std::make_unique<SdlFonts>();
    FontBackend::set_current(fonts_.get());
    sdl_renderer_ = std::make_unique<SdlRenderer>(renderer_, fonts_.get());
    without_display_ = without_display();
    const std::string platform = SDL_GetPlatform();
    tree().service<Screen>().set_feature("mobile", platform == "Android" || platform == "iOS");
    update_screen_size();
}

void SdlApp::set_icon(const std::vector<std::uint8_t>& rgba, int side) {
    // The buffer must match exactly: a side of 32 needs 32 * 32 * 4 = 4096 bytes.
    if (!window_ || rgba.size() != static_cast<std::size_t>(side) * side * 4) return;
    // The surface borrows the caller's pixels instead of copying them, hence the const_cast, and
    // is freed before this returns.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), side, side, 32,
                                                           side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

SdlApp::~SdlApp() {
    // Cut off first, so finished jobs are no longer told to push events into an SDL that is
    // shutting down.
    CompletedIoSource::set_waker(nullptr);
    // The SdlRenderer was built on both the fonts and renderer_, so it goes before either.
    sdl_renderer_.reset();
    if (FontBackend::current() == fonts_.get()) FontBackend::set_current(nullptr);
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlApp::pixel_ratio() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // Drawable pixels for one window unit: 2560 pixels across a 1280 wide window give 2. A window
    // without width counts as 1, which avoids dividing by zero.
    return w > 0 ? static_cast<double>(pw) / w : 1.0;
}

void SdlApp::update_screen_size() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    Screen& screen = tree().service<Screen>();
    screen.set_display_scale(pixel_ratio());
    screen.set_size({static_cast<double>(pw), static_cast<double>(ph)});
    loop_.invalidate_drawing();
}

void SdlApp::wait(double seconds) {
    if (without_display_) {
        SDL_PumpEvents();
        // Events already queued are handled at once; the condition variable below knows nothing of
        // them.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
        std::unique_lock lock(g_wake_mutex);
        // The cap also turns an infinite wait into a finite one that wait_for can take. A wake
        // that came earlier is seen by the predicate and returns at once.
        g_wake.wait_for(lock, std::chrono::duration<double>(std::min(seconds, HEADLESS_LOOK_SECONDS)), [] { return g_woken; });
        g_woken = false;
        return;
    }
    if (std::isinf(seconds)) {
        // With a null argument the event stays in the queue, for run_frame() to poll.
        SDL_WaitEvent(nullptr);
        return;
    }
    // Rounded up, so a remaining 0.4 ms sleeps 1 ms instead of spinning through passes until the
    // time is due. A frame that used up its time gives zero or less and does not wait.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

int SdlApp::run() {
    if (!ok()) return 1;
    while (!loop_.quit_requested()) {
        const double start = steady_seconds();
        run_frame();
        // The frame itself may have asked to quit; without this test the loop could sleep before
        // noticing.
        if (loop_.quit_requested()) break;
        const double due = loop_.time_to_next_frame();
        slept_ = due > 0.0;
        // Moving: the rest of a frame's time (vsync has usually taken it). Still: until due.
        wait(slept_ ? due : FRAME_TIME - (steady_seconds() - start));
    }
    return 0;
}

bool SdlApp::run_frame() {
    ++passes_;
    SDL_Event e;
    const double ratio = pixel_ratio();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_screen_size();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) loop_.invalidate_drawing();
            continue;
        }
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            // The reset may have cost the renderer its textures, so the wrapper is made anew and
            // the whole drawing is asked for again.
            sdl_renderer_ = std::make_unique<SdlRenderer>(renderer_, fonts_.get());
            loop_.invalidate_drawing();
            continue;
        }
        // Its work was done when it ended the sleep; there is no input in it.
        if (e.type == g_wake_event) continue;
        events_.clear();
        input_.translate(e, ratio, tree().service<Screen>().size(), events_);
        for (auto& event : events_) loop_.push_event(std::move(event));
    }
    const double now = steady_seconds();
    // The negative start value marks the first pass, which has no earlier time to measure from and
    // steps by zero.
    double elapsed = last_frame_time_ < 0 ? 0.0 : now - last_frame_time_;
    last_frame_time_ = now;
    // A sleep is time the timers count, not a stall: they take it before the frame, and the
    // frame itself (where new tweens start) is an ordinary one.
    if (slept_ && elapsed > FRAME_TIME) {
        // After a 2 s sleep about 1.983 s pass as idle time and 1/60 s is left for the step. The
        // same 2 s without a sleep is a stall, and the clamp below cuts it to 0.25 s.
        loop_.pass_idle_time(elapsed - FRAME_TIME);
        elapsed = FRAME_TIME;
    }
    const bool changed = loop_.step(std::clamp(elapsed, 0.0, MAX_FRAME_DT));
    last_step_ms_ = (steady_seconds() - now) * 1000.0;
    if (!changed) return false;
    sdl_renderer_->render(loop_.draw_list(), loop_.tree().service<Viewport>().clear_color);
    SDL_RenderPresent(renderer_);  // waits for vsync on the desktop
    ++presented_;
    return true;
}

}  // namespace combrite
