// A clock that moves only by advance(), and by reading it when asked to: tests and headless
// frames decide what time it is.
#pragma once

#include "loop/Clock.hpp"

namespace combrite {

class FakeClock : public Clock {
public:
    explicit FakeClock(double start = 1'000'000.0) : now_(start) {}
    double now() const override {
        const double t = now_;
        now_ += per_reading_;
        return t;
    }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }
    // Every later reading moves the clock this much after it, as work within a frame moves a real one.
    void advance_per_reading(double seconds) { per_reading_ = seconds; }

private:
    mutable double now_;
    double per_reading_ = 0;
};

}  // namespace combrite
