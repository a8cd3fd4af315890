// Voices summed per bus in floats, sub-buses through their echo into "Master", then clipped.
#include "audio/BusMixer.hpp"

#include "jobs/CompletedIoSource.hpp"

#include <algorithm>
#include <utility>

namespace combrite {

// Adds 16-bit voices into one float buffer per bus, folds the other buses into buses_[0] and adds
// that to the output. Voices name their bus by index, which stays valid because buses are only
// appended and the constructor puts "Master" first. mix() moves the ids of voices that ran out to
// finished_, where take_finished() collects them.
BusMixer::BusMixer(int sample_rate, int channels) : sample_rate_(sample_rate), channels_(channels) {
    buses_.push_back({MASTER, std::nullopt, {}});
}

// Takes no lock: start_voice() calls it with mutex_ held, and a std::mutex must not be locked
// twice by one thread.
std::size_t BusMixer::_bus_index(const std::string& name) const {
    for (std::size_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].name == name) return i;
    }
    return 0;
}

bool BusMixer::has_bus(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return std::any_of(buses_.begin(), buses_.end(), [&](const Bus& b) { return b.name == name; });
}

void BusMixer::add_bus(const std::string& name, std::optional<EchoEffect::Params> echo) {
    std::optional<EchoEffect> effect;
    // Built before the lock is taken, so allocating the delay lines does not hold up mix().
    if (echo) effect.emplace(sample_rate_, channels_, *echo);
    std::lock_guard lock(mutex_);
    if (std::any_of(buses_.begin(), buses_.end(), [&](const Bus& b) { return b.name == name; })) return;
    buses_.push_back({name, std::move(effect), {}});
}

void BusMixer::start_voice(VoiceId id, Samples samples, const std::string& bus, float gain) {
    std::lock_guard lock(mutex_);
    voices_.push_back({id, std::move(samples), 0, _bus_index(bus), gain});
}

void BusMixer::stop_voice(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void BusMixer::set_voice_gain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.id == id) v.gain = gain;
    }
}

bool BusMixer::is_voice_playing(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

std::vector<BusMixer::VoiceId> BusMixer::take_finished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void BusMixer::mix(std::int16_t* out, std::size_t frames) {
    const std::size_t count = frames * static_cast<std::size_t>(channels_);
    std::lock_guard lock(mutex_);
    for (Bus& bus : buses_) bus.buffer.assign(count, 0.0f);

    for (Voice& v : voices_) {
        const std::vector<std::int16_t>& data = *v.samples;
        // With 1024 samples wanted and 300 left, n is 300 and the voice adds nothing to the rest
        // of the buffer.
        const std::size_t n = std::min(count, data.size() - v.pos);
        float* dest = buses_[v.bus].buffer.data();
        for (std::size_t i = 0; i < n; ++i) dest[i] += v.gain * static_cast<float>(data[v.pos + i]);
        v.pos += n;
    }
    const std::size_t finished_before = finished_.size();
    std::erase_if(voices_, [this](const Voice& v) {
        if (v.pos < v.samples->size()) return false;
        finished_.push_back(v.id);
        return true;
    });
    // Compared with the earlier size because finished_ may still hold ids from previous calls that
    // nobody has taken yet.
    if (finished_.size() > finished_before) CompletedIoSource::wake_loop();  // a sleeping loop hears of it

    std::vector<float>& master = buses_[0].buffer;
    for (std::size_t b = 1; b < buses_.size(); ++b) {
        Bus& bus = buses_[b];
        if (bus.echo) bus.echo->process(bus.buffer.data(), frames);
        for (std::size_t i = 0; i < count; ++i) master[i] += bus.buffer[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        const float sum = static_cast<float>(out[i]) + master[i];
        // Clamped while still a float, since converting an out-of-range float to an integer is
        // undefined: 30000 + 10000 becomes 32767.
        out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768.0f, 32767.0f));
    }
}

}  // namespace combrite
