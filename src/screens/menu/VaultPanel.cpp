// The Vault panel's size buttons and look.
#include "menu/VaultPanel.hpp"

#include <string>

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/VBoxContainer.hpp"
#include "presentation/AppTheme.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

// Makes one button for each entry of SIZES and turns a press into size_selected with that entry's
// size name and folder. The table drives everything, so button i always belongs to entry i, and
// buttons_ must be as long as SIZES.
VaultPanel::VaultPanel() : MenuPanel("VaultPanel", MenuState::VAULT, MenuState::EXTRA, "⬢ Vault") {
    desc_ = column().add_child(
        std::make_unique<Label>("DescLabel", "Hundreds of levels by board size,\nplayed in any order"));
    desc_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    for (std::size_t i = 0; i < SIZES.size(); ++i) {
        const Size& size = SIZES[i];
        buttons_[i] = add_button(column(), std::string(size.button), std::string(size.caption));
        buttons_[i]->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
        // The entry is captured by value, so the handler does not depend on the loop's reference;
        // its views point at string literals, which last as long as the program.
        buttons_[i]->pressed.connect(*this, [this, size] {
            size_selected.emit(std::string(size.size), std::string(size.folder));
        });
    }
}

void VaultPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    theme.style_label(*desc_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
    for (Button* button : buttons_) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
}

}  // namespace combrite
