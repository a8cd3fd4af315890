// Sound through SDL2_mixer. Effects (WAV) are decoded once and mixed by a BusMixer in SDL_mixer's
// post-mix hook, so buses and their echo are ours; music (MP3) streams through Mix_Music onto
// "Master". When no device opens, it retries with SDL's dummy driver and then carries on silently.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <set>

#include "audio/AudioServer.hpp"
#include "audio/BusMixer.hpp"

namespace combrite {

class SdlAudioServer : public AudioServer {
public:
    SdlAudioServer();
    ~SdlAudioServer() override;

    // False when even the dummy driver failed: everything still works, without sound.
    bool has_device() const { return mixer_ != nullptr; }

    std::shared_ptr<AudioStream> load(std::string_view path) override;
    bool has_bus(const std::string& name) const override;
    void add_bus(const std::string& name, std::optional<EchoEffect::Params> echo) override;
    bool is_playing(VoiceId voice) const override;
    void set_volume_db(VoiceId voice, double volume_db) override;

protected:
    void _start(VoiceId voice, const AudioStream& stream, const std::string& bus, double volume_db) override;
    void _stop(VoiceId voice) override;
    std::vector<VoiceId> _take_finished() override;

private:
    static bool _open_device();
    static void _on_post_mix(void* self, unsigned char* stream, int length);
    static void _on_music_finished();

    std::unique_ptr<BusMixer> mixer_;
    std::set<std::string> silent_buses_;  // buses asked for while there is no device
    VoiceId music_voice_ = 0;
};

}  // namespace combrite
