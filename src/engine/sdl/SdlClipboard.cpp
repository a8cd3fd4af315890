// Clipboard text via SDL_GetClipboardText / SDL_SetClipboardText.
#include "sdl/SdlClipboard.hpp"

#include <SDL.h>

#include "base/Log.hpp"

namespace combrite {

// Passes text to and from the system clipboard through SDL, holding a counted start of its video
// subsystem from constructor to destructor. If that start failed, reads come back empty,
// set_text() does nothing and write_text() gives its callback a reason.
SdlClipboard::SdlClipboard() : video_ready_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (!video_ready_) Log::error(std::string("ERROR: Clipboard unavailable: ") + SDL_GetError());
}

SdlClipboard::~SdlClipboard() {
    if (video_ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlClipboard::get_text() const {
    if (!video_ready_) return {};
    char* text = SDL_GetClipboardText();
    // SDL may return null, which std::string cannot take; the buffer is ours to free.
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlClipboard::set_text(const std::string& text) {
    if (video_ready_) SDL_SetClipboardText(text.c_str());
}

void SdlClipboard::write_text(const std::string& text, Written written) {
    if (!video_ready_) {
        written("no clipboard is available");
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        written(std::string("the system clipboard refused the text (") + SDL_GetError() + ")");
        return;
    }
    written({});
}

}  // namespace combrite
