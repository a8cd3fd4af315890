// Mixes decoded sounds through named buses into the output. "Master" is the output itself; every
// other bus feeds "Master", optionally through an echo that keeps running while the bus is
// silent, so its tail rings out after the sounds end. Called from the audio thread (mix) and the
// main thread (everything else); all of it is guarded by one mutex.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "audio/EchoEffect.hpp"

namespace combrite {

class BusMixer {
public:
    using VoiceId = std::uint64_t;
    using Samples = std::shared_ptr<const std::vector<std::int16_t>>;  // interleaved, output layout

    static constexpr const char* MASTER = "Master";

    BusMixer(int sample_rate, int channels);

    bool has_bus(const std::string& name) const;
    // A bus feeding "Master"; does nothing when the name is taken.
    void add_bus(const std::string& name, std::optional<EchoEffect::Params> echo);

    // An unknown bus plays on "Master".
    void start_voice(VoiceId id, Samples samples, const std::string& bus, float gain);
    void stop_voice(VoiceId id);
    void set_voice_gain(VoiceId id, float gain);
    bool is_voice_playing(VoiceId id) const;
    // Voices that reached their end since the last call, in order.
    std::vector<VoiceId> take_finished();

    // Adds `frames` frames of every bus onto `out` (which may already hold music), clipping.
    void mix(std::int16_t* out, std::size_t frames);

    int channels() const { return channels_; }

private:
    struct Voice {
        VoiceId id;
        Samples samples;
        std::size_t pos = 0;
        std::size_t bus = 0;
        float gain = 1.0f;
    };
    struct Bus {
        std::string name;
        std::optional<EchoEffect> echo;
        std::vector<float> buffer;
    };

    std::size_t _bus_index(const std::string& name) const;

    const int sample_rate_;
    const int channels_;
    mutable std::mutex mutex_;
    std::vector<Bus> buses_;  // [0] is "Master"
    std::vector<Voice> voices_;
    std::vector<VoiceId> finished_;
};

}  // namespace combrite
