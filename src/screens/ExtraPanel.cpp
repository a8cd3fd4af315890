// The Extra panel's controls and look.
#include "ExtraPanel.hpp"

#include "AppTheme.hpp"
#include "Button.hpp"
#include "Label.hpp"
#include "VBoxContainer.hpp"

namespace combrite {

// Builds the Extra menu as a description above three buttons and keeps pointers to them, through
// which apply_theme restyles them later. The paste button starts disabled, showing NO_PASTE_TEXT.
ExtraPanel::ExtraPanel() : MenuPanel("ExtraPanel", "extra", "main", "Extra") {
    desc_ = column().add_child(std::make_unique<Label>("DescLabel", "More levels beyond the campaign"));
    desc_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    vault_ = add_button(column(), "VaultButton", "⬢ Vault");
    paste_ = add_button(column(), "PasteButton", NO_PASTE_TEXT);
    paste_->set_disabled(true);
    community_ = add_button(column(), "CommunityButton", "Community Levels");
    for (Button* button : {vault_, paste_, community_}) button->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
}

void ExtraPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    theme.style_label(*desc_, scaled_font(DESC_FONT_SIZE), theme.COLOR_TEXT_SECONDARY());
    for (Button* button : {vault_, paste_, community_}) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        // Set after style_menu_button, so this size stands even if the styling sets one of its
        // own.
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
}

}  // namespace combrite
