// The game in a page: the SDL window on the page's canvas, at the browser window's size and its
// device pixel ratio (SDL follows later resizes and rotations), the screen's feature flags from
// the user agent and the device's pointers, the back gesture as the back request (a quit leaves
// the page), and the frames driven by the browser's frame callback instead of a loop of our
// own. Each drawn frame is reported to the page with the milliseconds its work took, in all and
// in the loop's step alone.
#pragma once

#include "sdl/SdlApp.hpp"
#include "web/BrowserBack.hpp"

namespace combrite {

class WebApp {
public:
    explicit WebApp(const std::string& title = "Combrite");

    bool ok() const { return app_.ok(); }
    SceneTree& tree() { return app_.tree(); }
    // Hands the frames to the browser and returns; the page runs on after main() ends, so this
    // object must outlive main's stack.
    void run();
    // Lets the page know that the game's first screen exists, so drawn frames now show the game.
    void set_started() { started_ = true; }

private:
    static void _on_frame(void* self);

    SdlApp app_;
    BrowserBack back_;
    bool started_ = false;
};

}  // namespace combrite
