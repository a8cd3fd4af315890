// The browser's frame callback steps the game.
#include "web/WebApp.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Screen.hpp"
#include "web/UserAgentFeatures.hpp"

namespace combrite {

namespace {

EM_JS(int, page_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_height, (), { return window.innerHeight | 0; });
EM_JS(int, max_touch_points, (), { return navigator.maxTouchPoints | 0; });
EM_JS(char*, user_agent, (), {
    var size = lengthBytesUTF8(navigator.userAgent) + 1;
    var text = _malloc(size);
    stringToUTF8(navigator.userAgent, text, size);
    return text;
});
EM_JS(int, prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
EM_JS(void, report_frame, (double work_ms, double step_ms), {
    if (Module.onGameFrame) Module.onGameFrame(work_ms, step_ms);
});

Vec2i page_size() { return {std::max(1, page_width()), std::max(1, page_height())}; }

}  // namespace

WebApp::WebApp(const std::string& title) : app_(page_size(), title) {
    char* agent = user_agent();
    UserAgentFeatures::of(agent, max_touch_points()).apply();
    std::free(agent);
    Screen::current().set_feature(Screen::REDUCED_MOTION_FEATURE, prefers_reduced_motion() != 0);
}

void WebApp::run() { emscripten_set_main_loop_arg(_on_frame, this, 0, false); }

void WebApp::_on_frame(void* self) {
    auto* web = static_cast<WebApp*>(self);
    const double start = emscripten_get_now();
    const bool drawn = web->app_.run_frame();
    if (drawn && web->started_) report_frame(emscripten_get_now() - start, web->app_.last_step_ms());
}

}  // namespace combrite
