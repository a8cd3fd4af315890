// A clipboard that lives in memory.
#pragma once

#include "core/Clipboard.hpp"

namespace combrite {

class MemoryClipboard : public Clipboard {
public:
    std::string get_text() const override { return text_; }
    void set_text(const std::string& text) override { text_ = text; }
    void write_text(const std::string& text, Written written) override {
        if (write_refusal_.empty()) text_ = text;
        written(write_refusal_);
    }
    std::string refusal() const override { return refusal_; }
    // As a browser that refuses to let the text be read: says `why`, reads as empty.
    void refuse(std::string why) {
        refusal_ = std::move(why);
        text_.clear();
    }

    // As a browser that refuses to let the page write it: every write fails, saying `why`.
    void refuse_writes(std::string why) { write_refusal_ = std::move(why); }

private:
    std::string text_;
    std::string refusal_;
    std::string write_refusal_;
};

}  // namespace combrite
