// The browser's frame callback steps the game.
#include "web/WebApp.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "loop/LoopState.hpp"
#include "web/UserAgentFeatures.hpp"

namespace combrite {

namespace {

// Builds the game at the page's size, sets the screen's feature flags from what the page reports,
// then lets the browser call _on_frame() for each frame. A frame first turns counted back gestures
// into events, then runs the game, then handles a quit request, and last reports its timings. The
// object's address goes to the browser as the callback's argument, so the object must stay where
// it is.
EM_JS(int, page_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_height, (), { return window.innerHeight | 0; });
EM_JS(int, max_touch_points, (), { return navigator.maxTouchPoints | 0; });
EM_JS(int, media_matches, (const char* query), { return window.matchMedia(UTF8ToString(query)).matches ? 1 : 0; });
EM_JS(char*, user_agent, (), {
    var size = lengthBytesUTF8(navigator.userAgent) + 1;
    var text = _malloc(size);
    stringToUTF8(navigator.userAgent, text, size);
    return text;
});
EM_JS(void, report_frame, (double work_ms, double step_ms), {
    if (Module.onGameFrame) Module.onGameFrame(work_ms, step_ms);
});

// A page that reports 0 by 0 still gives a 1 by 1 window.
Vec2i page_size() { return {std::max(1, page_width()), std::max(1, page_height())}; }

}  // namespace

WebApp::WebApp(const std::string& title) : app_(page_size(), title) {
    char* agent = user_agent();
    const UserAgentFeatures::Device device{max_touch_points(), media_matches("(pointer: coarse)") != 0,
                                           media_matches("(any-pointer: fine)") != 0};
    const UserAgentFeatures features = UserAgentFeatures::of(agent, device);
    Screen& screen = tree().service<Screen>();
    features.apply(screen);
    Log::info(std::string("Browser: mobile ") + (features.mobile ? "yes" : "no") + ", touch points " +
              std::to_string(device.max_touch_points) + ", coarse pointer " + (device.coarse_pointer ? "yes" : "no"));
    // The user agent text was allocated on the page's side with _malloc, so it is freed here, once
    // the flags have been read from it.
    std::free(agent);
    screen.set_feature(Screen::REDUCED_MOTION_FEATURE, media_matches("(prefers-reduced-motion: reduce)") != 0);
}

// A rate of 0 follows the browser's own animation frames; false makes the call return instead of
// unwinding the caller's stack.
void WebApp::run() { emscripten_set_main_loop_arg(_on_frame, this, 0, false); }

void WebApp::_on_frame(void* self) {
    auto* web = static_cast<WebApp*>(self);
    const double start = emscripten_get_now();
    for (int n = web->back_.take_requests(); n > 0; --n) {
        Log::debug("Back request from the browser's history");
        web->app_.loop().push_event(BackRequestEvent{});
    }
    const bool drawn = web->app_.run_frame();
    LoopState& loop = web->app_.tree().service<LoopState>();
    if (loop.quit_requested()) {
        // Leaving may have no effect when there is no page to go back to. The request is withdrawn
        // first so that later frames do not try to leave again.
        loop.withdraw_quit();
        web->back_.leave_page();
    }
    if (drawn && web->started_) report_frame(emscripten_get_now() - start, web->app_.last_step_ms());
}

}  // namespace combrite
