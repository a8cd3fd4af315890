// A feedback echo over interleaved float samples, processed in place:
//   echo[n] = tap * in[n - tap_delay] + feedback * echo[n - feedback_delay]
//   out[n]  = dry * in[n] + echo[n]
// so a click comes back once at the tap level and then again and again, each repeat lower by
// the feedback level, ringing on after its input has fallen silent.
#pragma once

#include <cstddef>
#include <vector>

namespace combrite {

class EchoEffect {
public:
    struct Params {
        double dry = 1.0;
        double tap_delay_seconds = 0.3;
        double tap_level_db = -6.0;
        double feedback_delay_seconds = 0.3;
        double feedback_level_db = -14.0;
    };

    EchoEffect(int sample_rate, int channels, const Params& params);

    void process(float* samples, std::size_t frames);

private:
    // A fixed-length delay line over interleaved samples: read the oldest, write the newest.
    struct DelayLine {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float oldest() const { return buffer[pos]; }
        float exchange(float newest);
    };

    float dry_;
    float tap_gain_;
    float feedback_gain_;
    DelayLine input_line_;
    DelayLine echo_line_;
    int channels_;
};

}  // namespace combrite
