// The Vault stats panel's count buttons and look.
#include "menu/VaultStatsPanel.hpp"

#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/VBoxContainer.hpp"
#include "presentation/AppTheme.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

namespace {
// Shows how many levels of a vault are in each state and asks for a random one when a count is
// pressed. STATES ties each button to its state word, and that word serves both as the label's
// text and as the value play_random carries. The panel counts nothing itself: its owner hands over
// the title, the counts and the perfect solves.
struct StateInfo {
    const char* button;
    const char* state;
};
// show_counts lists its values in this same order, so a change here needs the same change there.
constexpr std::array<StateInfo, 3> STATES{{
    {"CompletedButton", "completed"},
    {"SkippedButton", "skipped"},
    {"UnplayedButton", "unplayed"},
}};
}  // namespace

VaultStatsPanel::VaultStatsPanel() : MenuPanel("VaultStatsPanel", MenuState::VAULT_STATS, MenuState::VAULT, "⬢ VAULT") {
    for (std::size_t i = 0; i < STATES.size(); ++i) {
        Button* button = add_button(column(), STATES[i].button, "");
        button->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
        auto* count = button->add_child(std::make_unique<Label>("CountLabel", std::string("0 ") + STATES[i].state));
        count->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
        count->set_horizontal_alignment(HorizontalAlignment::CENTER);
        count->set_vertical_alignment(VerticalAlignment::CENTER);
        // The label covers the whole button, so it must let the pointer through or the button
        // would never be pressed.
        count->set_mouse_filter(MouseFilter::IGNORE);
        const std::string state = STATES[i].state;
        button->pressed.connect(*this, [this, state] { play_random.emit(state); });
        buttons_[i] = {button, count};
    }
    perfect_ = column().add_child(std::make_unique<Label>("PerfectLabel", ""));
    perfect_->set_horizontal_alignment(HorizontalAlignment::CENTER);
}

void VaultStatsPanel::show_perfect(int count) {
    perfect_->set_text("★ " + std::to_string(count) + (count == 1 ? " perfect solve" : " perfect solves"));
}

const std::string& VaultStatsPanel::perfect_text() const { return perfect_->text(); }

void VaultStatsPanel::set_title(const std::string& title) { title_label().set_text(title); }

void VaultStatsPanel::show_counts(const VaultCatalog::Counts& counts) {
    // Matched to the buttons by index: 12 completed, 0 skipped and 988 unplayed read "12
    // completed", "0 skipped" and "988 unplayed", with the middle button disabled.
    const std::array<int, 3> values{counts.completed, counts.skipped, counts.unplayed};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].count->set_text(std::to_string(values[i]) + " " + STATES[i].state);
        // Set on every call, so a button comes back to life once its count rises above zero.
        buttons_[i].button->set_disabled(values[i] == 0);
    }
}

void VaultStatsPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    for (const StateButton& b : buttons_) {
        style_menu_button(theme, *b.button, BUTTON_FONT_SIZE);
        b.button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
        theme.style_label(*b.count, COUNT_FONT_SIZE, theme.COLOR_TEXT_PRIMARY());
    }
    theme.style_label(*perfect_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
}

}  // namespace combrite
