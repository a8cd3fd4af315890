// The level-complete overlay's controls, place, look and fade.
#include "play/LevelCompleteOverlay.hpp"

#include <algorithm>

#include "anim/Tween.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/CenterContainer.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "play/PlayButtons.hpp"
#include "play/PlayScreenMetrics.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

// Builds the panel's labels and buttons once, passes the button presses on as the overlay's own
// signals, and is then filled with results and records. Placing takes two steps: apply_layout
// anchors the centre container to a fixed share of the screen, then fit_panel adds offsets that
// widen that share to the area panel_area works out. The offsets are reckoned from those anchors,
// so the portrait flag given to the layout has to agree with the height-over-width test used in
// the fitting.
LevelCompleteOverlay::LevelCompleteOverlay() : PlayOverlay("LevelCompleteOverlay", "CompletePanel") {
    title_ = column().add_child(std::make_unique<Label>("TitleLabel", "Level Complete!"));
    title_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    time_label_ = column().add_child(std::make_unique<Label>("TimeLabel"));
    mistakes_display_label_ = column().add_child(std::make_unique<Label>("MistakesDisplayLabel"));
    record_label_ = column().add_child(std::make_unique<Label>("RecordLabel"));
    for (Label* label : {time_label_, mistakes_display_label_, record_label_}) {
        label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    }
    next_level_button_ = PlayButtons::make(column(), "NextLevelButton", "Next Level >");
    share_button_ = PlayButtons::make(column(), "ShareButton", SHARE_TEXT);
    replay_button_ = PlayButtons::make(column(), "ReplayButton", "Replay");
    main_menu_button_ = PlayButtons::make(column(), "MainMenuButton", "Main Menu");
    next_level_button_->pressed.connect(*this, [this] { next_level_pressed.emit(); });
    replay_button_->pressed.connect(*this, [this] { replay_pressed.emit(); });
    main_menu_button_->pressed.connect(*this, [this] { main_menu_pressed.emit(); });
    share_button_->pressed.connect(*this, [this] { share_pressed.emit(); });
}

// Called for each finished level, since it also resets what the last one left behind: the button's
// visibility follows the new caption, and the share caption loses any message set after a press.
void LevelCompleteOverlay::show_results(const std::string& time_text, const std::string& mistakes_text,
                                        const std::string& next_text) {
    time_label_->set_text(time_text);
    mistakes_display_label_->set_text(mistakes_text);
    next_level_button_->set_text(next_text);
    next_level_button_->set_visible(!next_text.empty());
    share_button_->set_text(SHARE_TEXT);
}

void LevelCompleteOverlay::set_share_text(const std::string& text) { share_button_->set_text(text); }

// Hidden as well as emptied when there are no records, so a label with old lines does not stay in
// view.
void LevelCompleteOverlay::show_records(const std::string& lines) {
    record_label_->set_text(lines);
    record_label_->set_visible(!lines.empty());
}

std::string LevelCompleteOverlay::record_text() const { return record_label_->text(); }
std::string LevelCompleteOverlay::time_text() const { return time_label_->text(); }
std::string LevelCompleteOverlay::mistakes_text() const { return mistakes_display_label_->text(); }
std::string LevelCompleteOverlay::next_level_text() const { return next_level_button_->text(); }
bool LevelCompleteOverlay::next_level_shown() const { return next_level_button_->is_visible(); }

void LevelCompleteOverlay::apply_layout(const PlayScreenMetrics& metrics, bool portrait) {
    // The panel stands beside the solved board (below it on a tall screen).
    if (!portrait) centre().set_anchors(0, 0, COMPLETE_AREA_SHARE, 1);
    else centre().set_anchors(0, 1 - COMPLETE_AREA_SHARE, 1, 1);
    // The buttons' minimum sizes count towards the panel's own, which panel_area measures, so
    // fitting belongs after this.
    for (Button* button : {next_level_button_, share_button_, replay_button_, main_menu_button_}) {
        button->set_custom_minimum_size(metrics.panel_button);
    }
}

// The overlay must be in the tree by now, as the panel's scaling asks the tree for the screen.
void LevelCompleteOverlay::apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics) {
    for (Button* button : {next_level_button_, share_button_, replay_button_, main_menu_button_}) {
        PlayButtons::style_inset(theme, *button, metrics.menu_font);
    }
    // Border and radius are given in reference-screen units; the padded call below adds the inner
    // margin and brings the box to this screen's size.
    StyleBoxFlat style;
    style.bg_color = theme.COLOR_BG_MEDIUM();
    style.border_color = theme.COLOR_ACCENT_SECONDARY();
    style.set_border_width_all(4);
    style.set_corner_radius_all(30);
    panel().add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::padded(style, tree()->service<Screen>()));
    theme.style_label(*time_label_, metrics.label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*mistakes_display_label_, metrics.label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*record_label_, metrics.label_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*title_, metrics.complete_title_font, theme.COLOR_ACCENT_PRIMARY());
    backdrop().modulate = COMPLETE_BACKDROP;
}

Rect2 LevelCompleteOverlay::panel_area(double edge_margin) const {
    const Vec2 screen = tree()->service<Screen>().size();
    // The margin counts twice in each direction, once for either side of the panel.
    const Vec2 needed = panel().get_combined_minimum_size() + Vec2{2, 2} * edge_margin;
    // A square screen counts as wide. On a tall screen of 1080 x 1920 the share is 576 high; a
    // panel needing 740 with its margins wins, and the area starts at 1920 - 740 = 1180.
    if (screen.y > screen.x) {
        const double height = std::max(COMPLETE_AREA_SHARE * screen.y, needed.y);
        return {{0, screen.y - height}, {screen.x, height}};
    }
    // The same on a wide screen, with the width growing from the left edge: at 1920 wide the share
    // is 576, and a panel needing 640 makes the area 640 wide.
    return {{0, 0}, {std::max(COMPLETE_AREA_SHARE * screen.x, needed.x), screen.y}};
}

// Offsets count from the anchors, so only the difference between the area and the plain share is
// set; it is zero when the panel fits the share.
void LevelCompleteOverlay::fit_panel(double edge_margin) {
    const Vec2 screen = tree()->service<Screen>().size();
    const Rect2 area = panel_area(edge_margin);
    // Tall, the top edge moves up: an area starting at 1180 against an anchor at 0.7 * 1920 = 1344
    // gives -164. Wide, the right edge moves out: 640 - 576 gives 64.
    if (screen.y > screen.x) centre().set_offsets(0, area.position.y - (1 - COMPLETE_AREA_SHARE) * screen.y, 0, 0);
    else centre().set_offsets(0, 0, area.size.x - COMPLETE_AREA_SHARE * screen.x, 0);
}

}  // namespace combrite
