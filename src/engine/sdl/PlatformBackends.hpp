// The real platform services of a windowed run: sound, HTTP, the system clipboard and text entry.
// Installed as the current ones while this lives; the defaults come back when it ends.
#pragma once

#include "sdl/CurlHttpTransport.hpp"
#include "sdl/SdlAudioServer.hpp"
#include "sdl/SdlClipboard.hpp"
#include "sdl/SdlTextInput.hpp"

namespace combrite {

class PlatformBackends {
public:
    PlatformBackends();
    ~PlatformBackends();
    PlatformBackends(const PlatformBackends&) = delete;
    PlatformBackends& operator=(const PlatformBackends&) = delete;

private:
    SdlAudioServer audio_;
    CurlHttpTransport http_;
    SdlClipboard clipboard_;
    SdlTextInput text_input_;
};

}  // namespace combrite
