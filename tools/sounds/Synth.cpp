// The synthesis: delay-line strings, additive pads, sweeps, and buffer operations.
#include "Synth.hpp"

#include <algorithm>
#include <cmath>

#include "WavFile.hpp"

namespace combrite {

namespace {

constexpr double PI = 3.14159265358979323846;

// Truncates to whole samples: 0.05 seconds gives 2205. The time must not be negative, as the
// result is unsigned.
std::size_t samples_for(double seconds) { return static_cast<std::size_t>(seconds * WavFile::RATE); }

// Gives n/of, from 0 up to just below 1 in the loops here. The divisor must not be zero; the
// callers use it only inside loops that do not run when it is.
float ratio(std::size_t n, std::size_t of) { return static_cast<float>(static_cast<double>(n) / static_cast<double>(of)); }

}  // namespace

// Steps a 64-bit generator that wraps on overflow, then scales its top 53 bits to 0 up to 2 and
// shifts them to -1 up to, but not including, 1. Every draw changes noise_, so the same seed
// repeats a sound only if pluck and pad are called in the same order with the same arguments.
double Synth::white() {
    noise_ = noise_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(noise_ >> 11) * 0x1.0p-52 - 1.0;
}

// The line holds about one period of noise and is read round and round, each value being replaced
// by a damped average with its neighbour. At 440 Hz, 44100 / 440 - 0.5 is 99.7, so the line has
// 100 cells. The minimum of 2 keeps the neighbour a different cell at very high pitches.
std::vector<float> Synth::pluck(double frequency, double seconds, double buzz, double decay) {
    // The averaging filter adds half a sample to the loop, so the line is half a sample shorter.
    const auto length = static_cast<std::size_t>(std::max(2L, std::lround(WavFile::RATE / frequency - 0.5)));
    std::vector<double> line(length);
    // A pluck near the bridge: lightly filtered noise.
    double low = 0;
    for (double& v : line) {
        low = 0.6 * low + 0.4 * white();
        v = low;
    }
    std::vector<float> out(samples_for(seconds));
    std::size_t pos = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double a = line[pos];
        double next = decay * 0.5 * (a + line[(pos + 1) % length]);
        // The flat bridge: loud swings are bent back, which keeps the tone bright and buzzing.
        if (std::abs(next) > 0.2) next -= buzz * 0.1 * (next > 0 ? 1 : -1) * (std::abs(next) - 0.2);
        // With buzz at 0.35 a value of 0.5 is stored as 0.5 - 0.035 * 0.3 = 0.4895, while values
        // within 0.2 of zero are stored unchanged. The output takes the old value a, so the first
        // lap plays the starting noise itself.
        line[pos] = next;
        pos = (pos + 1) % length;
        out[n] = static_cast<float>(a);
    }
    // Short ramps remove the steps at the first and last samples.
    const std::size_t head = std::min<std::size_t>(64, out.size());
    for (std::size_t n = 0; n < head; ++n) out[n] *= ratio(n, head);
    // The limit to out.size() lets sounds shorter than 0.05 seconds fade over their whole length
    // instead of indexing before the start.
    const std::size_t tail = std::min<std::size_t>(samples_for(0.05), out.size());
    for (std::size_t n = 0; n < tail; ++n) out[out.size() - 1 - n] *= ratio(n, tail);
    return out;
}

// Sums five partials at full length, then shapes the sum with one envelope. The two partials 0.3%
// above and below the base beat slowly against it. Attack and release are divisors and must be
// above zero.
std::vector<float> Synth::pad(double frequency, double seconds, double attack, double release) {
    std::vector<float> out(samples_for(seconds));
    const double partials[][2] = {{1.0, 1.0}, {1.003, 0.7}, {0.997, 0.7}, {2.0, 0.25}, {3.0, 0.08}};
    for (const auto& [ratio, level] : partials) {
        // Maps the noise to a phase from 0 to 2 PI, so the partials do not all start in step. This
        // takes five draws per pad and so shifts the noise of later sounds.
        const double phase0 = (white() + 1) * PI;
        for (std::size_t n = 0; n < out.size(); ++n) {
            const double t = static_cast<double>(n) / WavFile::RATE;
            out[n] += static_cast<float>(level * std::sin(2 * PI * frequency * ratio * t + phase0));
        }
    }
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / WavFile::RATE;
        // The lowest of the three ramps wins. With an attack of 2.5 seconds, t = 1.25 gives 0.5,
        // which is squared to 0.25 and scaled to 0.075. If attack and release together exceed the
        // length, full level is never reached.
        const double env = std::min({1.0, t / attack, (seconds - t) / release});
        out[n] *= static_cast<float>(0.3 * std::pow(std::max(env, 0.0), 2.0));
    }
    return out;
}

std::vector<float> Synth::blip(double from, double to, double seconds) {
    std::vector<float> out(samples_for(seconds));
    double phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = ratio(n, out.size());
        // The phase is summed sample by sample, so the pitch can slide without jumps. Multiplying
        // the current frequency by the elapsed time would sweep too far.
        phase += 2 * PI * (from + (to - from) * t) / WavFile::RATE;
        // Rises over the first fortieth of the sound, then lets the squared fall take over, which
        // nears zero at the end.
        const double env = std::min(1.0, t * 40) * std::pow(1 - t, 2.0);
        out[n] = static_cast<float>(env * (std::sin(phase) + 0.2 * std::sin(3 * phase)));
    }
    return out;
}

void Synth::add(std::vector<float>& mix, const std::vector<float>& sound, std::size_t at, double gain, bool wrap) {
    for (std::size_t n = 0; n < sound.size(); ++n) {
        std::size_t i = at + n;
        if (i >= mix.size()) {
            if (!wrap) break;
            // The modulo also handles sounds longer than the buffer, which go round several times.
            // With 100 samples in mix and at = 90, sample 10 of the sound lands on index 0.
            i %= mix.size();
        }
        mix[i] += static_cast<float>(gain * sound[n]);
    }
}

// Each output sample feeds on earlier output, not on the dry input, so repeats go on: with
// feedback 0.3 a click returns at 0.3, then 0.09. A delay of zero samples, or one as long as the
// buffer, leaves mix unchanged.
void Synth::echo(std::vector<float>& mix, double seconds, double feedback, bool wrap) {
    const std::size_t d = samples_for(seconds);
    if (d == 0 || d >= mix.size()) return;
    const std::vector<float> dry = mix;
    std::vector<float> wet(mix.size(), 0.0f);
    // On the first lap the samples before the delay find only silence behind them. Later laps find
    // the tail left by the lap before, which carries the echo over the loop point.
    const int laps = wrap ? 3 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t n = 0; n < mix.size(); ++n) {
            const bool has_past = wrap || n >= d;
            // Adding mix.size() before subtracting d keeps the unsigned index from going below
            // zero.
            const float past = has_past ? wet[(n + mix.size() - d) % mix.size()] : 0.0f;
            wet[n] = static_cast<float>(dry[n] + feedback * past);
        }
    }
    mix = wet;
}

// Quiet buffers are raised as well as loud ones lowered: a top of 0.5 with a peak of 0.8 scales by
// 1.6. Silence is left alone, since it would divide by zero.
void Synth::normalise(std::vector<float>& mix, double peak) {
    float top = 0;
    for (float s : mix) top = std::max(top, std::abs(s));
    if (top <= 0) return;
    for (float& s : mix) s = static_cast<float>(s * peak / top);
}

// The first and last samples become exactly zero when their fade has any length, and a time of 0
// skips that end. If the two ramps overlap, both factors apply.
void Synth::fade(std::vector<float>& mix, double in_seconds, double out_seconds) {
    const std::size_t a = std::min(samples_for(in_seconds), mix.size());
    const std::size_t b = std::min(samples_for(out_seconds), mix.size());
    for (std::size_t n = 0; n < a; ++n) mix[n] *= ratio(n, a);
    for (std::size_t n = 0; n < b; ++n) mix[mix.size() - 1 - n] *= ratio(n, b);
}

}  // namespace combrite
