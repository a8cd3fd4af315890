// Installing and removing the windowed run's services.
#include "sdl/PlatformBackends.hpp"

namespace combrite {

// Makes its four member services the current ones, and clears those settings in reverse order
// before the members are destroyed, so none stays current after its end.
PlatformBackends::PlatformBackends() {
    AudioServer::set_current(&audio_);
    HttpTransport::set_current(&http_);
    Clipboard::set_current(&clipboard_);
    TextInput::set_current(&text_input_);
}

PlatformBackends::~PlatformBackends() {
    TextInput::set_current(nullptr);
    Clipboard::set_current(nullptr);
    HttpTransport::set_current(nullptr);
    AudioServer::set_current(nullptr);
}

}  // namespace combrite
