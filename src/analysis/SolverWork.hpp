// Solver work that one job may spend, counted in solver calls and their conflicts (what the
// questions cost, the same on every machine, however fast or busy it is), so that a job bounded
// by it ends the same way everywhere.
#pragma once

#include <algorithm>
#include <cstdint>

namespace combrite {

class SolverWork {
public:
    explicit SolverWork(std::int64_t units) : left_(units) {}

    bool spent() const { return left_ <= 0; }
    // The conflict limit of one solver call: what is left, or less when the call asks for less
    // (a negative ask is no limit of its own).
    int limit(int asked) const {
        const std::int64_t left = std::max<std::int64_t>(left_, 0);
        return static_cast<int>(asked < 0 ? std::min<std::int64_t>(left, INT32_MAX) : std::min<std::int64_t>(left, asked));
    }
    void spend(std::int64_t units) { left_ -= units; }

private:
    std::int64_t left_;
};

}  // namespace combrite
