// Uniform random numbers; the scene tree holds one generator as a service, which tests seed to get
// repeatable runs.
#pragma once

#include <cstdint>
#include <random>

namespace combrite {

class Random {
public:
    // Seeded from the system.
    Random();
    explicit Random(std::uint64_t seed);

    // A real in [0, 1).
    double randf();
    // An integer in [from, to], both ends included; from when to < from.
    int randi_range(int from, int to);
    // A real in [from, to).
    double randf_range(double from, double to);
    void seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace combrite
