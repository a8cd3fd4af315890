// Text entry in the browser. A hidden text field of the page takes the focus while a field of the
// game asks, so a phone shows its on-screen keyboard; what is typed or composed there comes back
// as SDL text events, and the keys that edit (backspace, arrows, enter) reach SDL as they are.
#pragma once

#include "gui/TextInput.hpp"

namespace combrite {

class WebTextInput : public TextInput {
public:
    WebTextInput();
    void start(const Rect2& area) override;
    void stop() override;
};

}  // namespace combrite
