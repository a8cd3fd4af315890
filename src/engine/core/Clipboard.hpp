// The clipboard's text. The program has one current clipboard: the system's in the game,
// an in-memory one in tests and tools.
#pragma once

#include <functional>
#include <string>

namespace combrite {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string get_text() const = 0;
    virtual void set_text(const std::string& text) = 0;
    // What became of a write: "" when the text is on the clipboard, otherwise why not, in words
    // for the player.
    using Written = std::function<void(const std::string& failure)>;
    // Puts the text on the clipboard and tells `written` whether it got there: at once where the
    // platform answers at once, on a later frame where it answers later (the browser).
    virtual void write_text(const std::string& text, Written written) {
        set_text(text);
        written({});
    }
    // Why the text could not be read, in words for the player (a browser that was not allowed
    // to read it), or "" when nothing stood in the way.
    virtual std::string refusal() const { return {}; }

    static Clipboard& current();
    // The clipboard stays owned by the caller and must outlive its use; nullptr restores the default.
    static void set_current(Clipboard* clipboard);
};

}  // namespace combrite
