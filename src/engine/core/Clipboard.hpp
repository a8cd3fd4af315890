// The clipboard's text. The program has one current clipboard: the system's in the game,
// an in-memory one in tests and tools.
#pragma once

#include <string>

namespace combrite {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string get_text() const = 0;
    virtual void set_text(const std::string& text) = 0;
    // Why the text could not be read, in words for the player (a browser that was not allowed
    // to read it), or "" when nothing stood in the way.
    virtual std::string refusal() const { return {}; }

    static Clipboard& current();
    // The clipboard stays owned by the caller and must outlive its use; nullptr restores the default.
    static void set_current(Clipboard* clipboard);
};

}  // namespace combrite
