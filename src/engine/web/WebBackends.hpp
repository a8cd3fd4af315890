// The platform services of a run in the browser: sound (SDL_mixer on the page's audio), HTTP over
// fetch, user storage on IDBFS, the browser clipboard, downloads and the page's file chooser, text
// entry, and background work between frames. Installed as the current ones while this lives.
#pragma once

#include "sdl/SdlAudioServer.hpp"
#include "web/FetchHttpTransport.hpp"
#include "web/IdbfsStorage.hpp"
#include "web/WebClipboard.hpp"
#include "web/WebFileExchange.hpp"
#include "web/WebTextInput.hpp"
#include "web/WebWorkRunner.hpp"

namespace combrite {

class WebBackends {
public:
    WebBackends();
    ~WebBackends();
    WebBackends(const WebBackends&) = delete;
    WebBackends& operator=(const WebBackends&) = delete;

    IdbfsStorage& storage() { return storage_; }

private:
    SdlAudioServer audio_;
    FetchHttpTransport http_;
    IdbfsStorage storage_;
    WebClipboard clipboard_;
    WebFileExchange file_exchange_;
    WebTextInput text_input_;
    WebWorkRunner work_runner_;
};

}  // namespace combrite
