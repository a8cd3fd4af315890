// The current clock and the system clock.
#include "loop/Clock.hpp"

#include <chrono>

#include "loop/SystemClock.hpp"

namespace combrite {

namespace {
Clock* g_current = nullptr;
}  // namespace

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Clock& Clock::current() {
    static SystemClock system;
    return g_current ? *g_current : system;
}

void Clock::set_current(Clock* clock) { g_current = clock; }

}  // namespace combrite
