// Plays one stream at a time on a bus at a level in decibels: play() starts it from the beginning
// and stops what this player still had going. `finished` is announced on the main loop when the
// stream reaches its end by itself (not after stop()). A freed player falls silent.
#pragma once

#include <memory>
#include <string>

#include "audio/AudioServer.hpp"
#include "core/Node.hpp"
#include "core/Signal.hpp"

namespace combrite {

class AudioPlayer : public Node {
public:
    explicit AudioPlayer(std::string name = "AudioPlayer");
    ~AudioPlayer() override;

    void set_stream(std::shared_ptr<AudioStream> stream) { stream_ = std::move(stream); }
    const std::shared_ptr<AudioStream>& stream() const { return stream_; }
    void set_bus(std::string bus) { bus_ = std::move(bus); }
    const std::string& bus() const { return bus_; }
    // Takes effect at once, also on a stream already playing.
    void set_volume_db(double volume_db);
    double volume_db() const { return volume_db_; }

    // Without a stream, nothing happens.
    void play();
    void stop();
    bool is_playing() const;

    Signal<> finished;

private:
    std::shared_ptr<AudioStream> stream_;
    std::string bus_ = AudioServer::MASTER;
    double volume_db_ = 0.0;
    AudioServer* server_ = nullptr;
    AudioServer::VoiceId voice_ = 0;
};

}  // namespace combrite
