// The Extra panel's controls and look.
#include "menu/ExtraPanel.hpp"

#include "analysis/DailyLevel.hpp"
#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "gui/VBoxContainer.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/PlayTexts.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

// The Vault button starts enabled with VAULT_TEXT, which matches the initial HERE in
// shown_vault_state_; on_process changes it only when the state differs from that. If the two
// disagreed, the wrong caption would stay.
ExtraPanel::ExtraPanel() : MenuPanel("ExtraPanel", MenuState::EXTRA, MenuState::MAIN, "Extra") {
    desc_ = column().add_child(std::make_unique<Label>("DescLabel", "More levels beyond the campaign"));
    desc_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    vault_ = add_button(column(), "VaultButton", VAULT_TEXT);
    paste_ = add_button(column(), "PasteButton", NO_PASTE_TEXT);
    paste_->set_disabled(true);
    paste_note_ = column().add_child(std::make_unique<Label>("PasteNote", ""));
    paste_note_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    paste_note_->set_autowrap(true);
    // Gives the wrapping text the width of the buttons, since the label is shrunk and centred
    // rather than stretched across the column.
    paste_note_->set_custom_minimum_size({BUTTON_WIDTH, 0});
    paste_note_->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    paste_note_->hide();
    community_ = add_button(column(), "CommunityButton", "Community Levels");
    daily_ = add_button(column(), "DailyButton", "Daily");
    streak_ = column().add_child(std::make_unique<Label>("StreakLabel", ""));
    streak_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    streak_->set_visible(false);
    random_ = add_button(column(), "RandomButton", "Random");
    for (Button* button : {vault_, paste_, community_, daily_, random_}) button->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
}

void ExtraPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    theme.style_label(*desc_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*paste_note_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*streak_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
    for (Button* button : {vault_, paste_, community_, daily_, random_}) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
}

void ExtraPanel::show_paste_refusal(const std::string& why) {
    paste_note_->set_text(why);
    paste_note_->set_visible(!why.empty());
}

// The longest run decides whether the line shows, so a broken streak, say current 0 and longest 5,
// still has its line.
void ExtraPanel::show_daily_streak(int current, int longest) {
    streak_->set_visible(longest > 0);
    streak_->set_text(longest > 0 ? PlayTexts::streak_line(current, longest) : "");
}

const std::string& ExtraPanel::daily_streak_text() const { return streak_->text(); }

void ExtraPanel::on_process(double dt) {
    // Comes before the vault check, which returns early on nearly every frame; placed after it,
    // the dots would stand still.
    if (daily_making_.running()) daily_->set_text(std::string(LevelMaking::MAKING_TEXT) + daily_making_.dots(dt, *this));
    const VaultDownload::State state = VaultDownload::state();
    if (state == shown_vault_state_) return;
    shown_vault_state_ = state;
    // Any state other than HERE and COMING gets the failure caption, and only HERE leaves the
    // button pressable.
    vault_->set_text(state == VaultDownload::State::HERE     ? VAULT_TEXT
                     : state == VaultDownload::State::COMING ? VAULT_COMING_TEXT
                                                             : VAULT_FAILED_TEXT);
    vault_->set_disabled(state != VaultDownload::State::HERE);
}

void ExtraPanel::show_daily_done(bool done) {
    // Remembered even while a level is being made, when the caption belongs to the moving dots;
    // make_daily's callback passes the flag back in once the level is there.
    daily_done_ = done;
    if (!daily_making_.running()) daily_->set_text(done ? "Daily ✓" : "Daily");
}

// The generator runs away from the main loop: on the largest day's board it takes longer than
// several frames.
void ExtraPanel::make_daily(const CalendarDate& date) {
    // The date is captured by value, as the job may outlast the caller's reference. Its text is
    // taken now too, so daily_made names the day that was asked for even if midnight passes
    // meanwhile.
    const bool started = daily_making_.start([date] { return DailyLevel::make(date); },
                                             [this, day = date.text()](const std::string& text) {
                                                 daily_->set_disabled(false);
                                                 // Replaces the making caption with "Daily" or "Daily
                                                 // ✓", which show_daily_done writes only once the
                                                 // making no longer counts as running.
                                                 show_daily_done(daily_done_);
                                                 daily_made.emit(text, day);
                                             });
    // A level is already being made: the new date is dropped, and the button keeps its caption and
    // its dots.
    if (!started) return;
    daily_->set_disabled(true);
    daily_->set_text(LevelMaking::MAKING_TEXT);
}

}  // namespace combrite
