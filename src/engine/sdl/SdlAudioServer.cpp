// Opening the device, decoding files, and the post-mix hook that runs our buses.
#include "sdl/SdlAudioServer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "jobs/CompletedIoSource.hpp"

namespace combrite {

namespace {

// SDL_mixer's music volume in its 0..128 steps; a hand-edited save can ask for any level.
int music_volume(double volume_db) {
    // Adding a half makes the cast round to the nearest step: a gain of 0.5 gives 64.5 and so 64.
    // Clamping comes before the cast, so a huge gain cannot overflow the int; a gain of 1 gives
    // 128.5, cut to 128.
    const double steps = AudioServer::db_to_gain(volume_db) * MIX_MAX_VOLUME + 0.5;
    return static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(MIX_MAX_VOLUME)));
}

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

// Set on the audio thread and read on the main loop's, hence atomic. It is global because
// SDL_mixer's music hook carries no user pointer.
std::atomic<bool> g_music_ended{false};

// A WAV (or other short sound) decoded into the output's sample layout.
class SdlSound : public AudioStream {
public:
    SdlSound(std::string path, BusMixer::Samples data) : AudioStream(std::move(path)), samples(std::move(data)) {}
    BusMixer::Samples samples;
};

// A streamed file, played as the one music of SDL_mixer.
class SdlMusic : public AudioStream {
public:
    SdlMusic(std::string path, Mix_Music* stream) : AudioStream(std::move(path)), music(stream) {}
    // The stream belongs to this object from load() on. SDL_mixer stops a music that is still
    // playing when it is freed.
    ~SdlMusic() override { Mix_FreeMusic(music); }
    Mix_Music* music;
};

bool is_music_file(std::string_view path) {
    std::string lower(path);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold in non-ASCII paths.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The name alone decides: "Song.OGG" is streamed, while a file with another ending is decoded
    // whole.
    return lower.ends_with(".mp3") || lower.ends_with(".ogg");
}

}  // namespace

bool SdlAudioServer::_open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES) == 0) return true;
        // Undone so that the next attempt starts the subsystem afresh and picks its driver again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

SdlAudioServer::SdlAudioServer() {
    bool opened = _open_device();
    if (!opened) {
        Log::info(std::string("No sound device (") + SDL_GetError() + "); trying the dummy driver");
        // SDL reads the variable when audio starts, so it must be set before the second attempt;
        // the 1 replaces a value already there.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = _open_device();
    }
    if (!opened) {
        Log::info(std::string("Sound off: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened with another rate or channel count than asked for, and the buses
    // must run at the real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    mixer_ = std::make_unique<BusMixer>(rate, channels);
    Mix_HookMusicFinished(_on_music_finished);
    // Installed last, since the audio thread may call it at once and it needs a finished mixer.
    Mix_SetPostMix(_on_post_mix, mixer_.get());
}

SdlAudioServer::~SdlAudioServer() {
    // Without a mixer the constructor left no device open, so there is nothing to close.
    if (!mixer_) return;
    // The hook holds a bare pointer to the mixer, so it is removed before the member is destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioServer::_on_post_mix(void* self, unsigned char* stream, int length) {
    auto* mixer = static_cast<BusMixer*>(self);
    // The length is in bytes: 4096 bytes of stereo are 4096 / (2 * 2) = 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (sizeof(std::int16_t) * mixer->channels());
    mixer->mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

// Runs on the audio thread: only note it; the main loop acts in _take_finished.
void SdlAudioServer::_on_music_finished() {
    // Set before the wake, so the loop finds the flag when it comes round.
    g_music_ended = true;
    CompletedIoSource::wake_loop();
}

std::shared_ptr<AudioStream> SdlAudioServer::load(std::string_view path) {
    const std::string real = ResourcePaths::globalize(path).string();
    const std::string name(path);
    if (!mixer_) {
        // Without a device the file is only opened and closed again. An existing one gives a plain
        // stream with no sound data, and a missing one still fails with the error below.
        if (SDL_RWops* probe = SDL_RWFromFile(real.c_str(), "rb")) {
            SDL_RWclose(probe);
            return std::make_shared<AudioStream>(name);
        }
    } else if (is_music_file(path)) {
        if (Mix_Music* music = Mix_LoadMUS(real.c_str())) return std::make_shared<SdlMusic>(name, music);
    } else if (Mix_Chunk* chunk = Mix_LoadWAV(real.c_str())) {
        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // SDL_mixer has already converted the chunk to the device's format; alen counts bytes, so
        // it is halved into samples. The copy lets the chunk be freed at once.
        auto samples = std::make_shared<const std::vector<std::int16_t>>(first, first + chunk->alen / sizeof(std::int16_t));
        Mix_FreeChunk(chunk);
        return std::make_shared<SdlSound>(name, std::move(samples));
    }
    Log::error("ERROR: Could not load sound: " + name + " (" + SDL_GetError() + ")");
    return nullptr;
}

bool SdlAudioServer::has_bus(const std::string& name) const {
    // Without a mixer the master bus still exists, and the others are those add_bus() noted.
    return mixer_ ? mixer_->has_bus(name) : name == MASTER || silent_buses_.contains(name);
}

void SdlAudioServer::add_bus(const std::string& name, std::optional<EchoEffect::Params> echo) {
    if (mixer_) mixer_->add_bus(name, echo);
    else silent_buses_.insert(name);
}

void SdlAudioServer::_start(VoiceId voice, const AudioStream& stream, const std::string& bus, double volume_db) {
    // The stream's real type picks the path. SdlSound objects come from load() only when there is
    // a mixer, so mixer_ is used unchecked; the plain streams of a silent run match neither
    // branch.
    if (const auto* sound = dynamic_cast<const SdlSound*>(&stream)) {
        mixer_->start_voice(voice, sound->samples, bus, db_to_gain(volume_db));
    } else if (const auto* music = dynamic_cast<const SdlMusic*>(&stream)) {
        music_voice_ = voice;
        Mix_VolumeMusic(music_volume(volume_db));
        // Cleared before playing, so an end noted for earlier music is not taken for the end of
        // this one. The 0 below means no repeats, and the bus is not used for music.
        g_music_ended = false;
        if (Mix_PlayMusic(music->music, 0) != 0) Log::error(std::string("ERROR: Could not play music: ") + Mix_GetError());
    }
}

void SdlAudioServer::_stop(VoiceId voice) {
    if (voice == music_voice_) {
        // Forgotten before the halt, because halting also fires the finished hook;
        // _take_finished() then has no music voice to report.
        music_voice_ = 0;
        Mix_HaltMusic();
    } else if (mixer_) {
        mixer_->stop_voice(voice);
    }
}

bool SdlAudioServer::is_playing(VoiceId voice) const {
    // Zero is also what music_voice_ holds when there is no music, so it must not reach the
    // comparison below.
    if (voice == 0) return false;
    if (voice == music_voice_) return Mix_PlayingMusic() != 0;
    return mixer_ && mixer_->is_voice_playing(voice);
}

void SdlAudioServer::set_volume_db(VoiceId voice, double volume_db) {
    if (voice == 0) return;
    if (voice == music_voice_) Mix_VolumeMusic(music_volume(volume_db));
    else if (mixer_) mixer_->set_voice_gain(voice, db_to_gain(volume_db));
}

std::vector<AudioServer::VoiceId> SdlAudioServer::_take_finished() {
    std::vector<VoiceId> done = mixer_ ? mixer_->take_finished() : std::vector<VoiceId>{};
    // The hook also fires when a new music replaces the old one: trust it only when nothing plays.
    if (g_music_ended.exchange(false) && music_voice_ != 0 && !Mix_PlayingMusic()) {
        // Handing the voice over and clearing it in one step reports each ending once.
        done.push_back(std::exchange(music_voice_, 0));
    }
    return done;
}

}  // namespace combrite
