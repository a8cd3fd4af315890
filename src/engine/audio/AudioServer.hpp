// Plays streams on named buses. "Master" always exists; other buses feed it, optionally through
// an echo. Levels are in decibels. A voice that ends by itself reports it from
// deliver_completed(), on the main loop; a stopped one reports nothing. The server keeps a record
// of every play for tests. The program has one current server; until one is set, a silent
// NullAudioServer serves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioStream.hpp"
#include "audio/EchoEffect.hpp"
#include "jobs/CompletedIoSource.hpp"

namespace combrite {

class AudioServer : public CompletedIoSource {
public:
    using VoiceId = std::uint64_t;
    static constexpr const char* MASTER = "Master";

    struct PlayRecord {
        std::string sound;  // the stream's path
        std::string bus;    // the bus it really played on
        double volume_db = 0.0;
        bool operator==(const PlayRecord&) const = default;
    };

    // nullptr when the file cannot be loaded (logged).
    virtual std::shared_ptr<AudioStream> load(std::string_view path) = 0;
    virtual bool has_bus(const std::string& name) const = 0;
    // A bus feeding "Master"; does nothing when the name exists.
    virtual void add_bus(const std::string& name, std::optional<EchoEffect::Params> echo) = 0;

    // Starts the stream from its beginning; an unknown bus plays on "Master". `on_finished` runs
    // on the main loop when the stream reaches its end. Returns 0 when there is nothing to play.
    VoiceId play(const std::shared_ptr<AudioStream>& stream, const std::string& bus, double volume_db,
                 std::function<void()> on_finished);
    void stop(VoiceId voice);
    virtual bool is_playing(VoiceId voice) const = 0;
    virtual void set_volume_db(VoiceId voice, double volume_db) = 0;

    const std::vector<PlayRecord>& play_record() const { return record_; }
    void clear_play_record() { record_.clear(); }

    void deliver_completed() override;

    static float db_to_gain(double db);

    static AudioServer& current();
    // The server stays owned by the caller; nullptr restores the silent default.
    static void set_current(AudioServer* server);

protected:
    virtual void _start(VoiceId voice, const AudioStream& stream, const std::string& bus, double volume_db) = 0;
    virtual void _stop(VoiceId voice) = 0;
    // Voices that ended by themselves since the last call.
    virtual std::vector<VoiceId> _take_finished() = 0;

private:
    VoiceId next_voice_ = 1;
    std::map<VoiceId, std::function<void()>> on_finished_;
    std::vector<PlayRecord> record_;
};

}  // namespace combrite
