// The tree service with the loop's own state: the frame counter and the quit request.
#pragma once

#include <cstdint>

namespace combrite {

class LoopState {
public:
    std::uint64_t frame_count() const { return frame_count_; }
    // Asks the loop to end after the current frame.
    void request_quit() { quit_ = true; }
    bool quit_requested() const { return quit_; }

private:
    friend class MainLoop;
    std::uint64_t frame_count_ = 0;
    bool quit_ = false;
};

}  // namespace combrite
