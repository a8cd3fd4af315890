// The system clipboard's text through SDL. Needs SDL's video subsystem, which it starts itself
// and stops again when destroyed.
#pragma once

#include "core/Clipboard.hpp"

namespace combrite {

class SdlClipboard : public Clipboard {
public:
    SdlClipboard();
    ~SdlClipboard() override;
    SdlClipboard(const SdlClipboard&) = delete;
    SdlClipboard& operator=(const SdlClipboard&) = delete;

    // Empty when the clipboard holds no text or cannot be read.
    std::string get_text() const override;
    void set_text(const std::string& text) override;
    void write_text(const std::string& text, Written written) override;

private:
    bool video_ready_ = false;
};

}  // namespace combrite
