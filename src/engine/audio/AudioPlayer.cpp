// One voice at a time through the current audio server.
#include "audio/AudioPlayer.hpp"

namespace combrite {

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {}

AudioPlayer::~AudioPlayer() { stop(); }

void AudioPlayer::set_volume_db(double volume_db) {
    volume_db_ = volume_db;
    if (is_playing()) server_->set_volume_db(voice_, volume_db);
}

void AudioPlayer::play() {
    stop();
    if (!stream_) return;
    server_ = &AudioServer::current();
    voice_ = server_->play(stream_, bus_, volume_db_, [this] {
        voice_ = 0;
        finished.emit();
    });
}

void AudioPlayer::stop() {
    // A server that is no longer current may be gone: only the current one is asked.
    if (voice_ != 0 && server_ == &AudioServer::current()) server_->stop(voice_);
    voice_ = 0;
}

bool AudioPlayer::is_playing() const {
    return voice_ != 0 && server_ == &AudioServer::current() && server_->is_playing(voice_);
}

}  // namespace combrite
