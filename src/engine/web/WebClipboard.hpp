// The browser's clipboard. Its reads are asynchronous and need the player's gesture, so the page
// keeps a copy of the clipboard's text: a paste into the page replaces it, and so does a read,
// made on every tap or key while the player has granted reading, otherwise only when the game
// asks during a gesture (the paste button's press: the browser then asks the player once).
// get_text() answers the copy at once; what a read brings arrives a moment later.
#pragma once

#include "core/Clipboard.hpp"

namespace combrite {

class WebClipboard : public Clipboard {
public:
    WebClipboard();
    std::string get_text() const override;
    void set_text(const std::string& text) override;
};

}  // namespace combrite
