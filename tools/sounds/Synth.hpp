// Sound building blocks: plucked strings (Karplus-Strong with a buzzing bridge), soft pads,
// blips, and mixing into a buffer that may wrap around so a loop has no seam.
#pragma once

#include <cstdint>
#include <vector>

namespace combrite {

class Synth {
public:
    explicit Synth(std::uint64_t seed) : noise_(seed) {}

    // A plucked string of `seconds`; `buzz` adds the bright rattle of a flat bridge.
    std::vector<float> pluck(double frequency, double seconds, double buzz = 0.35, double decay = 0.996);
    // A soft sustained tone of detuned partials with slow attack and release.
    std::vector<float> pad(double frequency, double seconds, double attack, double release);
    // A short sine sweep with a quick envelope.
    std::vector<float> blip(double from, double to, double seconds);

    // Adds `sound` times `gain` into `mix` at sample `at`; with `wrap` it continues from the
    // start of `mix` instead of being cut at its end.
    static void add(std::vector<float>& mix, const std::vector<float>& sound, std::size_t at, double gain,
                    bool wrap = false);
    // A feedback echo; on a wrapped buffer it is run twice around so the loop point matches.
    static void echo(std::vector<float>& mix, double seconds, double feedback, bool wrap = false);
    static void normalise(std::vector<float>& mix, double peak);
    static void fade(std::vector<float>& mix, double in_seconds, double out_seconds);

private:
    std::uint64_t noise_;
    double white();
};

}  // namespace combrite
