// Work finished off the main thread (HTTP replies, audio end-of-stream) waits in its source
// until the frame loop's "completed I/O" phase calls deliver_all(); every notification of such
// work therefore runs on the main loop. A source registers itself for its whole lifetime and
// wakes a sleeping loop when work completes.
#pragma once

namespace combrite {

class CompletedIoSource {
public:
    CompletedIoSource();
    virtual ~CompletedIoSource();
    CompletedIoSource(const CompletedIoSource&) = delete;
    CompletedIoSource& operator=(const CompletedIoSource&) = delete;

    // Runs the notifications of everything completed since the last call.
    virtual void deliver_completed() = 0;

    // Called once per frame by the loop, on the main thread, in registration order.
    static void deliver_all();

    // A source whose work just finished asks a loop that sleeps until the next event to run a
    // frame soon. Safe from any thread.
    static void wake_loop();
    // The window loop says how to wake it; nullptr when nothing sleeps.
    static void set_waker(void (*waker)());
};

}  // namespace combrite
