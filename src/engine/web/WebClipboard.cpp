// The page's side of the clipboard copy, kept on the Module object.
#include "web/WebClipboard.hpp"

#include <emscripten.h>

#include <cstdlib>

namespace {

EM_JS(void, clipboard_install, (), {
    var board = Module.combriteClipboard = { text: "", granted: false, refused: false };
    var clip = navigator.clipboard;
    board.read = function() {
        if (!clip || !clip.readText) return;
        clip.readText().then(function(text) {
            board.text = text;
            board.refused = false;
        }, function(error) { if (error && error.name === "NotAllowedError") board.refused = true; });
    };
    document.addEventListener("paste", function(e) {
        if (e.clipboardData) board.text = e.clipboardData.getData("text/plain");
    });
    var on_gesture = function() { if (board.granted) board.read(); };
    window.addEventListener("pointerdown", on_gesture, true);
    window.addEventListener("keydown", on_gesture, true);
    if (navigator.permissions && navigator.permissions.query) {
        navigator.permissions.query({ name: "clipboard-read" }).then(function(status) {
            var follow = function() {
                board.granted = status.state === "granted";
                board.refused = status.state === "denied";
            };
            follow();
            status.onchange = follow;
        }, function() {});
    }
});

EM_JS(char*, clipboard_get, (), {
    var board = Module.combriteClipboard;
    var activation = navigator.userActivation;
    if (!board.granted && activation && activation.isActive) board.read();
    var size = lengthBytesUTF8(board.text) + 1;
    var text = _malloc(size);
    stringToUTF8(board.text, text, size);
    return text;
});

EM_JS(int, clipboard_refused, (), { return Module.combriteClipboard.refused ? 1 : 0; });

EM_JS(void, clipboard_set, (const char* text), {
    var board = Module.combriteClipboard;
    board.text = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(board.text).catch(function() {});
});

}  // namespace

namespace combrite {

WebClipboard::WebClipboard() { clipboard_install(); }

std::string WebClipboard::get_text() const {
    char* text = clipboard_get();
    std::string result = text;
    std::free(text);
    return result;
}

void WebClipboard::set_text(const std::string& text) { clipboard_set(text.c_str()); }

std::string WebClipboard::refusal() const { return clipboard_refused() ? std::string(REFUSAL) : std::string(); }

}  // namespace combrite
