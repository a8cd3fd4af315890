// The process-wide random generator.
#include "math/Random.hpp"

namespace combrite {

Random::Random(std::uint64_t seed) : engine_(seed) {}

double Random::randf() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

int Random::randi_range(int from, int to) {
    if (to < from) return from;
    return std::uniform_int_distribution<int>(from, to)(engine_);
}

double Random::randf_range(double from, double to) { return from + (to - from) * randf(); }

Random& Random::current() {
    static Random random{std::random_device{}()};
    return random;
}

}  // namespace combrite
