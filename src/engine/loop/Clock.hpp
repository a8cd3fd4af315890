// The wall clock in seconds (with fractions), a service of the scene tree: the system's in the
// game, a FakeClock in tests and headless runs, where time moves only when told.
#pragma once

#include <memory>

namespace combrite {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch for the system clock; any steady origin for a fake one.
    virtual double now() const = 0;

    // The system's clock, for a tree given no other.
    static std::shared_ptr<Clock> make_default();
};

}  // namespace combrite
