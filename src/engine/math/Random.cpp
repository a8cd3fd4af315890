// Uniform draws from a 64-bit Mersenne Twister.
#include "math/Random.hpp"

namespace combrite {

Random::Random() : Random(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : engine_(seed) {}

double Random::randf() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

int Random::randi_range(int from, int to) {
    // The distribution requires from <= to. A reversed range returns before the engine is used, so
    // it takes no draw from a seeded sequence.
    if (to < from) return from;
    return std::uniform_int_distribution<int>(from, to)(engine_);
}

double Random::randf_range(double from, double to) { return from + (to - from) * randf(); }

}  // namespace combrite
