// The browser's clipboard. Its reads are asynchronous and need the player's gesture, so the page
// keeps a copy of the clipboard's text: a paste into the page replaces it, and so does a read,
// made on every tap or key while the player has granted reading, otherwise only when the game
// asks during a gesture (the paste button's press: the browser then asks the player once).
// get_text() answers the copy at once; what a read brings arrives a moment later. A read the
// browser did not allow, or a denied permission, is told by refusal() until a read succeeds.
// A write is the browser's to allow too: its answer reaches the writer on a later frame.
#pragma once

#include <deque>

#include "core/Clipboard.hpp"
#include "jobs/CompletedIoSource.hpp"

namespace combrite {

class WebClipboard : public Clipboard, public CompletedIoSource {
public:
    static constexpr const char* REFUSAL =
        "The browser did not allow reading the clipboard. To paste a level, allow clipboard access for this "
        "page in the browser's site settings (beside the address), then open Extra again.";

    WebClipboard();
    std::string get_text() const override;
    void set_text(const std::string& text) override;
    void write_text(const std::string& text, Written written) override;
    std::string refusal() const override;
    void deliver_completed() override;

private:
    // The writers waiting for the browser's answers, in the order the writes were made.
    std::deque<Written> waiting_;
};

}  // namespace combrite
