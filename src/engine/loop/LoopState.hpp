// The tree service with the loop's own state: the frame counter, the quit request and the
// request for another frame.
#pragma once

#include <cstdint>

namespace combrite {

class LoopState {
public:
    std::uint64_t frame_count() const { return frame_count_; }
    // Asks the loop to end after the current frame.
    void request_quit() { quit_ = true; }
    bool quit_requested() const { return quit_; }
    // A host that cannot end (a page in a browser) takes the request back once it has acted on it.
    void withdraw_quit() { quit_ = false; }
    // A process hook that moves something by itself asks for the next frame, each frame; a loop
    // with nothing due otherwise sleeps until the next event.
    void request_frame() { frame_requested_ = true; }

private:
    friend class MainLoop;
    std::uint64_t frame_count_ = 0;
    bool quit_ = false;
    bool frame_requested_ = false;
};

}  // namespace combrite
