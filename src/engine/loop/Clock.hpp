// The wall clock in seconds (with fractions). The program has one current clock: the system's in
// the game, a FakeClock in tests and headless runs, where time moves only when told.
#pragma once

namespace combrite {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch for the system clock; any steady origin for a fake one.
    virtual double now() const = 0;

    static Clock& current();
    // The clock stays owned by the caller and must outlive its use; nullptr restores the system's.
    static void set_current(Clock* clock);
};

}  // namespace combrite
