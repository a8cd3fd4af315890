// A clipboard that lives in memory.
#pragma once

#include "core/Clipboard.hpp"

namespace combrite {

class MemoryClipboard : public Clipboard {
public:
    std::string get_text() const override { return text_; }
    void set_text(const std::string& text) override { text_ = text; }
    std::string refusal() const override { return refusal_; }
    // As a browser that refuses to let the text be read: says `why`, reads as empty.
    void refuse(std::string why) {
        refusal_ = std::move(why);
        text_.clear();
    }

private:
    std::string text_;
    std::string refusal_;
};

}  // namespace combrite
