// The hidden field: placed over the game's field (in CSS pixels), emptied after every commit.
#include "web/WebTextInput.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <string_view>

extern "C" {
// Text committed in the hidden field, as SDL text events (each holds at most 31 bytes, cut
// between characters).
EMSCRIPTEN_KEEPALIVE void combrite_text_committed(const char* utf8) {
    std::string_view text(utf8);
    while (!text.empty()) {
        std::size_t n = std::min<std::size_t>(text.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data(), n);
        SDL_PushEvent(&event);
        text.remove_prefix(n);
    }
}
}

namespace {

EM_JS(void, text_field_install, (), {
    var field = document.createElement("input");
    field.type = "text";
    field.id = "combrite-text";
    field.autocomplete = "off";
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("autocorrect", "off");
    field.spellcheck = false;
    field.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;" +
                          "border:0;padding:0;font-size:16px;pointer-events:none;";
    document.body.appendChild(field);
    var commit = function() {
        if (!field.value) return;
        var size = lengthBytesUTF8(field.value) + 1;
        var text = _malloc(size);
        stringToUTF8(field.value, text, size);
        _combrite_text_committed(text);
        _free(text);
        field.value = "";
    };
    field.addEventListener("input", function(e) { if (!e.isComposing) commit(); });
    field.addEventListener("compositionend", commit);
    // Printable keys arrive through "input" alone, never a second time through SDL.
    field.addEventListener("keypress", function(e) { e.stopPropagation(); });
});

EM_JS(void, text_field_focus, (double x, double y, double w, double h), {
    var field = document.getElementById("combrite-text");
    var ratio = window.devicePixelRatio || 1;
    field.style.left = (x / ratio) + "px";
    field.style.top = (y / ratio) + "px";
    field.style.width = Math.max(1, w / ratio) + "px";
    field.style.height = Math.max(1, h / ratio) + "px";
    field.focus({ preventScroll: true });
});

EM_JS(void, text_field_blur, (), {
    var field = document.getElementById("combrite-text");
    field.value = "";
    field.blur();
});

}  // namespace

namespace combrite {

WebTextInput::WebTextInput() {
    text_field_install();
    SDL_StopTextInput();
}

void WebTextInput::start(const Rect2& area) {
    SDL_StartTextInput();  // SDL then lets printable keys through to the field
    text_field_focus(area.position.x, area.position.y, area.size.x, area.size.y);
}

void WebTextInput::stop() {
    text_field_blur();
    SDL_StopTextInput();
}

}  // namespace combrite
