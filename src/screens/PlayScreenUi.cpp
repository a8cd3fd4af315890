// INTERIM state-only controls until the control layer exists.
#include "PlayScreenUi.hpp"

#include "Label2D.hpp"
#include "PlayTexts.hpp"

namespace combrite {

// Holds what the play screen's controls would say and whether they are open, as plain strings and
// flags instead of widgets. Setters write into one Controls record and the const getters read the
// same record back, so a caller sees a change at once. The pause menu, settings, level complete
// panel and clipboard error each have their own flag, and only the settings calls change two of
// them together. The layout and theme hooks at the end have empty bodies.
struct PlayScreenUi::Controls {
    // These start empty, so each text getter returns an empty string until its setter has run.
    std::string status, info, remaining, mistakes, auto_count, level_info, time, complete_mistakes, next_text,
        clipboard_error;
    bool stats = true, pause = false, settings = false, complete = false, error = false, action = false;
    // Grows from 5 to 7 when add_mobile_buttons adds its two.
    int editor_buttons = 5;
    bool mobile_added = false;
};

PlayScreenUi::PlayScreenUi() : CanvasLayer("UI", 1), controls_(std::make_unique<Controls>()) {}
// Defined here, where Controls is a complete type, because its deletion needs the full definition.
PlayScreenUi::~PlayScreenUi() = default;

// Keeps only the label's address: the caller owns the label and must keep it alive while this
// object may use it.
void PlayScreenUi::build(Label2D& description) { description_ = &description; }
void PlayScreenUi::set_status(const std::string& text) { controls_->status = text; }
void PlayScreenUi::set_info(const std::string& text) { controls_->info = text; }
// The number is stored even when it is not shown, so remaining_text() stays current while
// stats_shown() is false.
void PlayScreenUi::set_remaining(int count, bool shown) {
    controls_->remaining = std::to_string(count);
    controls_->stats = shown;
}
void PlayScreenUi::set_mistakes(int count) { controls_->mistakes = std::to_string(count); }
void PlayScreenUi::set_auto_count(bool on) { controls_->auto_count = PlayTexts::auto_count_button(on); }
void PlayScreenUi::set_level_info(const std::string& text) { controls_->level_info = text; }
void PlayScreenUi::add_mobile_buttons() {
    // A second call must change nothing; without this the count would go on to 9.
    if (controls_->mobile_added) return;
    controls_->mobile_added = true;
    controls_->editor_buttons += 2;
}
// Editor mode hides the action buttons whatever `shown` says; they appear only for editor false
// and shown true.
void PlayScreenUi::apply_mode(bool editor, bool shown) { controls_->action = !editor && shown; }
void PlayScreenUi::show_action_buttons_with_animation() { controls_->action = true; }
void PlayScreenUi::hide_action_buttons_with_animation(std::function<bool()> still_hidden) {
    if (!still_hidden()) controls_->action = false;
}
void PlayScreenUi::open_pause_menu() { controls_->pause = true; }
void PlayScreenUi::close_pause_menu() { controls_->pause = false; }
bool PlayScreenUi::is_pause_menu_open() const { return controls_->pause; }
void PlayScreenUi::open_settings(double, double, bool) {
    // Settings take the pause menu's place, so the two flags are not left on together here.
    controls_->pause = false;
    controls_->settings = true;
}
void PlayScreenUi::close_settings_to_menu() {
    controls_->settings = false;
    // The way back to the menu undoes both changes of open_settings, while close_settings_to_game
    // leaves the pause menu closed.
    controls_->pause = true;
}
void PlayScreenUi::close_settings_to_game() { controls_->settings = false; }
bool PlayScreenUi::is_settings_open() const { return controls_->settings; }
void PlayScreenUi::show_level_complete(const std::string& t, const std::string& m, const std::string& n) {
    controls_->time = t;
    controls_->complete_mistakes = m;
    controls_->next_text = n;
    controls_->complete = true;
}
// Only the flag is cleared; the time, mistakes and next-level texts keep their last values.
void PlayScreenUi::hide_level_complete() { controls_->complete = false; }
bool PlayScreenUi::is_level_complete_open() const { return controls_->complete; }
void PlayScreenUi::show_clipboard_error(const std::string& message) {
    controls_->clipboard_error = message;
    controls_->error = true;
}
bool PlayScreenUi::is_clipboard_error_open() const { return controls_->error; }
std::string PlayScreenUi::status_text() const { return controls_->status; }
std::string PlayScreenUi::info_text() const { return controls_->info; }
std::string PlayScreenUi::remaining_text() const { return controls_->remaining; }
bool PlayScreenUi::stats_shown() const { return controls_->stats; }
std::string PlayScreenUi::mistakes_text() const { return controls_->mistakes; }
std::string PlayScreenUi::auto_count_text() const { return controls_->auto_count; }
std::string PlayScreenUi::level_info_text() const { return controls_->level_info; }
std::string PlayScreenUi::time_text() const { return controls_->time; }
std::string PlayScreenUi::complete_mistakes_text() const { return controls_->complete_mistakes; }
std::string PlayScreenUi::next_level_text() const { return controls_->next_text; }
// There is no flag for this button: an empty text passed as `n` to show_level_complete means there
// is no next level to offer.
bool PlayScreenUi::next_level_shown() const { return !controls_->next_text.empty(); }
std::string PlayScreenUi::clipboard_error_text() const { return controls_->clipboard_error; }
bool PlayScreenUi::action_buttons_visible() const { return controls_->action; }
double PlayScreenUi::confirm_button_scale() const { return 1.0; }
int PlayScreenUi::editor_button_count() const { return controls_->editor_buttons; }
void PlayScreenUi::_apply_layout() {}
void PlayScreenUi::_apply_theme_styling_colors_only() {}
void PlayScreenUi::_update_settings_volume_labels() {}
void PlayScreenUi::_update_settings_theme_button() {}
void PlayScreenUi::_on_settings_theme_toggle_pressed() {}

}  // namespace combrite
