// A message dialog with a second, cancelling button beside the confirm button.
#pragma once

#include "gui/MessageDialog.hpp"

namespace combrite {

class ConfirmationDialog : public MessageDialog {
public:
    explicit ConfirmationDialog(std::string name = "ConfirmationDialog");

    void set_cancel_button_text(std::string text) { cancel_button_->set_text(std::move(text)); }
    Button* cancel_button() const { return cancel_button_; }

private:
    Button* cancel_button_ = nullptr;
};

}  // namespace combrite
