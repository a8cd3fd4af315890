// The page's side of the clipboard copy, kept on the Module object.
#include "web/WebClipboard.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

// Keeps the page's copy of the clipboard text and brings write answers back to the game. Each
// write adds an answer slot on the page and a handler in waiting_, and the two queues are matched
// purely by order. When the browser answers, the slot is filled and the main loop is woken;
// deliver_completed() then calls the handlers. The constructor must run first, since it creates
// the record that the other calls use.
extern "C" EMSCRIPTEN_KEEPALIVE void combrite_clipboard_written() { combrite::CompletedIoSource::wake_loop(); }

namespace {

EM_JS(void, clipboard_install, (), {
    var board = Module.combriteClipboard = { text: "", granted: false, refused: false, written: [] };
    var clip = navigator.clipboard;
    board.read = function() {
        if (!clip || !clip.readText) return;
        clip.readText().then(function(text) {
            board.text = text;
            // Other failures leave the refused flag as it was, since they say nothing about
            // permission.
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
        // A browser that does not know this permission name rejects the query. The empty handler
        // accepts that, and reading then depends on a gesture at the time of the request.
        navigator.permissions.query({ name: "clipboard-read" }).then(function(status) {
            var follow = function() {
                board.granted = status.state === "granted";
                board.refused = status.state === "denied";
            };
            // The change event does not fire for the present state, so it is applied once by hand.
            follow();
            status.onchange = follow;
        }, function() {});
    }
});

// A read started here ends after this call has returned, so the text given back is still the older
// copy. The caller owns the allocated text and must free it.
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

// Each write's answer, in order: "" once the text is on the clipboard, else why not. The page's
// own copy keeps the text either way, so the game's Paste still finds it.
EM_JS(void, clipboard_write, (const char* text), {
    var board = Module.combriteClipboard;
    board.text = UTF8ToString(text);
    var answer = { failure: null };
    board.written.push(answer);
    var settle = function(failure) {
        // null means not yet answered, while "" means success. If the second of two writes settles
        // first, its answer stays in its slot until the first one has been taken.
        answer.failure = failure;
        _combrite_clipboard_written();
    };
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
        settle("this browser gives the page no clipboard");
        return;
    }
    navigator.clipboard.writeText(board.text).then(function() { settle(""); }, function(error) {
        var refused = error && error.name === "NotAllowedError";
        settle(refused ? "the browser did not allow writing the clipboard"
                       : "the browser could not write the clipboard (" + String(error && error.message || error) + ")");
    });
});

// The first write's answer once it has come (taking it away), or null while it has not.
EM_JS(char*, clipboard_take_answer, (), {
    var written = Module.combriteClipboard.written;
    if (written.length == 0 || written[0].failure === null) return 0;
    var failure = written.shift().failure;
    var size = lengthBytesUTF8(failure) + 1;
    var out = _malloc(size);
    stringToUTF8(failure, out, size);
    return out;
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

void WebClipboard::set_text(const std::string& text) {
    // Even a write whose outcome nobody wants queues a handler; without it the next answer would
    // reach the wrong writer.
    write_text(text, [](const std::string&) {});
}

void WebClipboard::write_text(const std::string& text, Written written) {
    // Queued before the page is called, because a browser without a clipboard answers within that
    // call.
    waiting_.push_back(std::move(written));
    clipboard_write(text.c_str());
}

void WebClipboard::deliver_completed() {
    while (!waiting_.empty()) {
        char* failure = clipboard_take_answer();
        // The oldest write is still open, so the later ones wait for a coming delivery.
        if (!failure) return;
        const std::string said = failure;
        std::free(failure);
        // The handler leaves the queue before it runs, so the queue already matches the page's
        // list if it starts another write.
        Written written = std::move(waiting_.front());
        waiting_.pop_front();
        written(said);
    }
}

std::string WebClipboard::refusal() const { return clipboard_refused() ? std::string(REFUSAL) : std::string(); }

}  // namespace combrite
