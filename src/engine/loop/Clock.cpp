// The system clock.
#include "loop/Clock.hpp"

#include <chrono>

#include "loop/SystemClock.hpp"

namespace combrite {

// Reads the system's wall clock as fractional seconds, and supplies that clock as the default one.
double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::shared_ptr<Clock> Clock::make_default() { return std::make_shared<SystemClock>(); }

}  // namespace combrite
