// Installing and removing the browser run's services.
#include "web/WebBackends.hpp"

namespace combrite {

// Makes the members the current services; the destructor clears them in reverse before any member
// is destroyed. file_exchange_ is not listed because its own constructor and destructor do the
// same for it.
WebBackends::WebBackends() {
    AudioServer::set_current(&audio_);
    HttpTransport::set_current(&http_);
    StorageSync::set_current(&storage_);
    Clipboard::set_current(&clipboard_);
    TextInput::set_current(&text_input_);
    WorkRunner::set_current(&work_runner_);
}

WebBackends::~WebBackends() {
    WorkRunner::set_current(nullptr);
    TextInput::set_current(nullptr);
    Clipboard::set_current(nullptr);
    StorageSync::set_current(nullptr);
    HttpTransport::set_current(nullptr);
    AudioServer::set_current(nullptr);
}

}  // namespace combrite
