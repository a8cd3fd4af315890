// The real wall clock.
#pragma once

#include "loop/Clock.hpp"

namespace combrite {

class SystemClock : public Clock {
public:
    double now() const override;
};

}  // namespace combrite
