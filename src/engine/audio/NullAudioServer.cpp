// Silent voices that end only when told.
#include "audio/NullAudioServer.hpp"

#include <utility>

#include "base/Log.hpp"
#include "io/FileSystem.hpp"

namespace combrite {

// Voices here are just ids: _start puts them in playing_, _stop takes them out, and finish_all()
// moves them to finished_, which _take_finished() empties at the next delivery. load() checks that
// the file exists but reads none of it.
std::shared_ptr<AudioStream> NullAudioServer::load(std::string_view path) {
    if (!FileSystem::file_exists(path)) {
        Log::error("ERROR: Could not load sound: " + std::string(path));
        return nullptr;
    }
    return std::make_shared<AudioStream>(std::string(path));
}

bool NullAudioServer::has_bus(const std::string& name) const { return name == MASTER || buses_.contains(name); }

void NullAudioServer::add_bus(const std::string& name, std::optional<EchoEffect::Params>) { buses_.insert(name); }

void NullAudioServer::finish_all() {
    // Appended, as ids from an earlier finish_all() may still be waiting.
    finished_.insert(finished_.end(), playing_.begin(), playing_.end());
    playing_.clear();
}

std::vector<AudioServer::VoiceId> NullAudioServer::_take_finished() { return std::exchange(finished_, {}); }

}  // namespace combrite
