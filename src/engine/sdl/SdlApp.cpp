// Window, renderer and the frame pacing of the game.
#include "SdlApp.hpp"

#include <algorithm>
#include <chrono>

#include "FontBackend.hpp"
#include "Log.hpp"
#include "Screen.hpp"
#include "Viewport.hpp"

namespace combrite {

namespace {
constexpr double FRAME_TIME = 1.0 / 60.0;
constexpr double MAX_FRAME_DT = 0.25;  // after a stall, time jumps at most this far in one frame

double steady_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SdlApp::SdlApp(Vec2i size, const std::string& title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("ERROR: cannot start SDL video: ") + SDL_GetError());
        return;
    }
    video_started_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("ERROR: cannot open the window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::error(std::string("ERROR: cannot make a renderer: ") + SDL_GetError());
        return;
    }
    fonts_ = std::make_unique<SdlFonts>();
    FontBackend::set_current(fonts_.get());
    sdl_renderer_ = std::make_unique<SdlRenderer>(renderer_, fonts_.get());
    const std::string platform = SDL_GetPlatform();
    Screen::current().set_feature("mobile", platform == "Android" || platform == "iOS");
    update_screen_size();
}

SdlApp::~SdlApp() {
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
    return w > 0 ? static_cast<double>(pw) / w : 1.0;
}

void SdlApp::update_screen_size() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    Screen::current().set_size({static_cast<double>(pw), static_cast<double>(ph)});
    loop_.invalidate_drawing();
}

int SdlApp::run() {
    if (!ok()) return 1;
    while (!loop_.quit_requested()) {
        const double start = steady_seconds();
        if (run_frame()) continue;  // the present waited for vsync
        const double spent = steady_seconds() - start;
        const int wait_ms = static_cast<int>((FRAME_TIME - spent) * 1000.0);
        if (wait_ms > 0) SDL_WaitEventTimeout(nullptr, wait_ms);
    }
    return 0;
}

bool SdlApp::run_frame() {
    SDL_Event e;
    const double ratio = pixel_ratio();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_screen_size();
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) loop_.invalidate_drawing();
            continue;
        }
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            sdl_renderer_ = std::make_unique<SdlRenderer>(renderer_, fonts_.get());
            loop_.invalidate_drawing();
            continue;
        }
        events_.clear();
        input_.translate(e, ratio, Screen::current().size(), events_);
        for (auto& event : events_) loop_.push_event(std::move(event));
    }
    const double now = steady_seconds();
    const double dt = last_frame_time_ < 0 ? 0.0 : std::clamp(now - last_frame_time_, 0.0, MAX_FRAME_DT);
    last_frame_time_ = now;
    const bool changed = loop_.step(dt);
    last_step_ms_ = (steady_seconds() - now) * 1000.0;
    if (!changed) return false;
    sdl_renderer_->render(loop_.draw_list(), loop_.tree().service<Viewport>().clear_color);
    SDL_RenderPresent(renderer_);  // waits for vsync on the desktop
    return true;
}

}  // namespace combrite
