// A clipboard that lives in memory.
#pragma once

#include "core/Clipboard.hpp"

namespace combrite {

class MemoryClipboard : public Clipboard {
public:
    std::string get_text() const override { return text_; }
    void set_text(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace combrite
