// The cancel button.
#include "gui/ConfirmationDialog.hpp"

namespace combrite {

// Adds a cancel button to `buttons_`, which the base constructor must already have set, and routes
// its press to `_cancel()`.
ConfirmationDialog::ConfirmationDialog(std::string name) : MessageDialog(std::move(name)) {
    cancel_button_ = buttons_->add_child(std::make_unique<Button>("CancelButton", "Cancel"));
    cancel_button_->set_focus_mode(FocusMode::NONE);
    cancel_button_->set_custom_minimum_size({100, 40});
    cancel_button_->pressed.connect(*this, [this] { _cancel(); });
}

}  // namespace combrite
