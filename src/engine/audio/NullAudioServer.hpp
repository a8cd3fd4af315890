// An audio server without sound, for headless runs: loads any existing file, plays nothing, and
// keeps each voice "playing" until it is stopped or finish_all() ends them as if they ran out.
#pragma once

#include <set>

#include "audio/AudioServer.hpp"

namespace combrite {

class NullAudioServer : public AudioServer {
public:
    std::shared_ptr<AudioStream> load(std::string_view path) override;
    bool has_bus(const std::string& name) const override;
    void add_bus(const std::string& name, std::optional<EchoEffect::Params> echo) override;
    bool is_playing(VoiceId voice) const override { return playing_.contains(voice); }
    void set_volume_db(VoiceId, double) override {}

    // Every playing voice reaches its end; their notifications follow at the next delivery.
    void finish_all();

protected:
    void _start(VoiceId voice, const AudioStream&, const std::string&, double) override { playing_.insert(voice); }
    void _stop(VoiceId voice) override { playing_.erase(voice); }
    std::vector<VoiceId> _take_finished() override;

private:
    std::set<std::string> buses_;
    std::set<VoiceId> playing_;
    std::vector<VoiceId> finished_;
};

}  // namespace combrite
