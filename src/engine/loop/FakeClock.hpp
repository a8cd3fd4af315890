// A clock that moves only by advance(): tests and headless frames decide what time it is.
#pragma once

#include "loop/Clock.hpp"

namespace combrite {

class FakeClock : public Clock {
public:
    explicit FakeClock(double start = 1'000'000.0) : now_(start) {}
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }
    void set(double seconds) { now_ = seconds; }

private:
    double now_;
};

}  // namespace combrite
