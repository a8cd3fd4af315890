// Voice bookkeeping shared by every audio backend.
#include "audio/AudioServer.hpp"

#include <cmath>

#include "audio/NullAudioServer.hpp"

namespace combrite {

namespace {
// Gives out voice ids and keeps one end handler per voice, while the backend's _start, _stop and
// _take_finished do the sound work. An entry in on_finished_ marks a voice as neither stopped nor
// delivered, so play() files it before _start. stop() and deliver_completed() both remove it,
// which lets whichever comes first win.
AudioServer* g_current = nullptr;
}

AudioServer::VoiceId AudioServer::play(const std::shared_ptr<AudioStream>& stream, const std::string& bus,
                                       double volume_db, std::function<void()> on_finished) {
    if (!stream) return 0;
    const std::string used_bus = has_bus(bus) ? bus : MASTER;
    const VoiceId voice = next_voice_++;
    record_.push_back({stream->path(), used_bus, volume_db});
    on_finished_[voice] = std::move(on_finished);
    _start(voice, *stream, used_bus, volume_db);
    return voice;
}

void AudioServer::stop(VoiceId voice) {
    if (on_finished_.erase(voice) == 0) return;
    _stop(voice);
}

void AudioServer::deliver_completed() {
    for (VoiceId voice : _take_finished()) {
        const auto it = on_finished_.find(voice);
        if (it == on_finished_.end()) continue;
        // Moved out and erased before the call, so a handler may play or stop voices without
        // destroying the function being run.
        std::function<void()> handler = std::move(it->second);
        on_finished_.erase(it);
        if (handler) handler();
    }
}

float AudioServer::db_to_gain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

AudioServer& AudioServer::current() {
    static NullAudioServer silent;
    return g_current ? *g_current : silent;
}

void AudioServer::set_current(AudioServer* server) { g_current = server; }

}  // namespace combrite
