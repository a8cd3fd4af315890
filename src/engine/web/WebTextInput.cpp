// The hidden field: placed over the game's field (in CSS pixels), emptied after every commit; what
// is being composed in it is shown by the game's field meanwhile.
#include "web/WebTextInput.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// The bytes of `text` that fit an SDL event's text (31), cut between characters.
std::size_t fitting(std::string_view text) {
    std::size_t n = std::min<std::size_t>(text.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

}  // namespace

extern "C" {
// Text committed in the hidden field, as SDL text events.
EMSCRIPTEN_KEEPALIVE void combrite_text_committed(const char* utf8) {
    std::string_view text(utf8);
    while (!text.empty()) {
        const std::size_t n = fitting(text);
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data(), n);
        SDL_PushEvent(&event);
        text.remove_prefix(n);
    }
}

// The text being composed, as an SDL editing event ("" when the composition ends). A longer
// composition shows its last characters that fit, where the typing happens.
EMSCRIPTEN_KEEPALIVE void combrite_text_composing(const char* utf8) {
    std::string_view text(utf8);
    while (text.size() > SDL_TEXTEDITINGEVENT_TEXT_SIZE - 1) {
        std::size_t skip = 1;
        while (skip < text.size() && (static_cast<unsigned char>(text[skip]) & 0xC0) == 0x80) ++skip;
        text.remove_prefix(skip);
    }
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::memcpy(event.edit.text, text.data(), fitting(text));
    event.edit.length = static_cast<Sint32>(text.size());
    SDL_PushEvent(&event);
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
    var send = function(to, value) {
        var size = lengthBytesUTF8(value) + 1;
        var text = _malloc(size);
        stringToUTF8(value, text, size);
        to(text);
        _free(text);
    };
    var commit = function() {
        if (!field.value) return;
        send(_combrite_text_committed, field.value);
        field.value = "";
    };
    field.addEventListener("input", function(e) { if (!e.isComposing) commit(); });
    field.addEventListener("compositionupdate", function(e) { send(_combrite_text_composing, e.data || ""); });
    field.addEventListener("compositionend", function() {
        send(_combrite_text_composing, "");
        commit();
    });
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
