// The echo's two delay lines.
#include "audio/EchoEffect.hpp"

#include <algorithm>
#include <cmath>

namespace combrite {

namespace {

// Turns delays and decibel levels into two ring buffers and two gains, then runs each sample
// through them in place. A ring's length is its delay, since a slot is read again only after pos
// has gone round once. Both rings keep their state between process() calls, so an echo carries
// over from one block to the next.
std::size_t delay_samples(double seconds, int sample_rate, int channels) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sample_rate));
    // At least one frame, as exchange() needs a slot to read; 0.3 s at 44100 Hz in stereo gives
    // 13230 * 2 = 26460.
    return std::max<std::size_t>(frames, 1) * static_cast<std::size_t>(channels);
}

float gain_of(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

}  // namespace

EchoEffect::EchoEffect(int sample_rate, int channels, const Params& params)
    : dry_(static_cast<float>(params.dry)),
      tap_gain_(gain_of(params.tap_level_db)),
      feedback_gain_(gain_of(params.feedback_level_db)),
      channels_(channels) {
    input_line_.buffer.assign(delay_samples(params.tap_delay_seconds, sample_rate, channels), 0.0f);
    echo_line_.buffer.assign(delay_samples(params.feedback_delay_seconds, sample_rate, channels), 0.0f);
}

float EchoEffect::DelayLine::exchange(float newest) {
    const float oldest = buffer[pos];
    buffer[pos] = newest;
    pos = pos + 1 == buffer.size() ? 0 : pos + 1;
    return oldest;
}

void EchoEffect::process(float* samples, std::size_t frames) {
    // Each line runs over interleaved samples, so every channel sees its own delayed copy.
    const std::size_t count = frames * static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < count; ++i) {
        const float in = samples[i];
        float echo = tap_gain_ * input_line_.exchange(in) + feedback_gain_ * echo_line_.oldest();
        if (std::fabs(echo) < 1e-20f) echo = 0.0f;  // keeps a dying tail out of denormal numbers
        echo_line_.exchange(echo);
        samples[i] = dry_ * in + echo;
    }
}

}  // namespace combrite
