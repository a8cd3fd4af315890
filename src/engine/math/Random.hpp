// Uniform random numbers from one current generator; tests seed it to get repeatable runs.
#pragma once

#include <cstdint>
#include <random>

namespace combrite {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // A real in [0, 1).
    double randf();
    // An integer in [from, to], both ends included; from when to < from.
    int randi_range(int from, int to);
    // A real in [from, to).
    double randf_range(double from, double to);
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // Seeded from the system at first use.
    static Random& current();

private:
    std::mt19937_64 engine_;
};

}  // namespace combrite
