// Builds, lays out, styles and animates the play screen's controls.
#include "play/PlayScreenUi.hpp"

#include <algorithm>

#include "anim/Tween.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/CutLabel.hpp"
#include "gui/CenterContainer.hpp"
#include "gui/ColorRect.hpp"
#include "gui/GridContainer.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "gui/MessageDialog.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ToggleSwitch.hpp"
#include "gui/VBoxContainer.hpp"
#include "play/HelpOverlay.hpp"
#include "play/LevelCompleteOverlay.hpp"
#include "play/PauseMenu.hpp"
#include "play/PlayButtons.hpp"
#include "play/SettingsOverlay.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/PlayTexts.hpp"
#include "scene/Label2D.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

// Creates the play screen's controls, places and styles them, and passes their presses on as
// signals. build has to run first, since the pointers here are null until then and the other
// methods follow them unchecked. The layout pass takes its sizes from the screen and leaves top_
// and help_top_ behind, from which the editor column and the board's free area are worked out; a
// new status or info text, or a change of mode, runs it again. Opening and closing the pause menu,
// settings or help feeds one covered flag, signalled when it changes.
struct PlayScreenUi::Controls {
    ColorRect* background = nullptr;
    Button* menu_button = nullptr;
    Button* help_button = nullptr;
    Button* confirm_button = nullptr;
    Button* clear_button = nullptr;
    Button* solve_step_button = nullptr;
    Button* auto_count_button = nullptr;
    // On touch screens, where there are no H and Z keys at hand.
    Button* hint_button = nullptr;
    Button* undo_button = nullptr;
    BoxContainer* stats = nullptr;
    PanelContainer* remaining_panel = nullptr;
    Label* remaining_title = nullptr;
    Label* remaining_label = nullptr;
    Label* auto_count_label = nullptr;
    Label* thinking_label = nullptr;
    PanelContainer* mistakes_panel = nullptr;
    Label* mistakes_title = nullptr;
    Label* mistakes_label = nullptr;
    Label* info_label = nullptr;
    Label* status_label = nullptr;
    GridContainer* editor_column = nullptr;
    // In creation order, which _connect relies on. The buttons that add_mobile_buttons makes later
    // are children of the column but not in this list.
    std::vector<Button*> editor_buttons;

    PauseMenu* pause_menu = nullptr;
    SettingsOverlay* settings = nullptr;
    LevelCompleteOverlay* level_complete = nullptr;

    HelpOverlay* help = nullptr;
    MessageDialog* clipboard_error = nullptr;

    // Kept so that a new bounce can kill the one still running on the same button.
    std::shared_ptr<Tween> confirm_tween;
    std::shared_ptr<Tween> clear_tween;
};

namespace {

template <typename T, typename... Args>
T* make(Node& parent, Args&&... args) {
    // The parent takes ownership; the pointer returned is borrowed and lasts as long as the parent
    // keeps the node.
    return parent.add_child(std::make_unique<T>(std::forward<Args>(args)...));
}

Button* make_button(Node& parent, const char* name, const char* text) { return PlayButtons::make(parent, name, text); }

// Scaling then grows and shrinks the control about its middle. The pivot is taken from the size of
// this moment, so it has to be set again before each animation, as a layout may have resized the
// control.
void centre_pivot(Control& control) { control.pivot_offset = control.size() / 2.0; }

PlayScreenMetrics metrics_of(const Screen& screen) { return PlayScreenMetrics::from(ScreenDensity::of(screen)); }

// The height of a text wrapped to `width` at `font_size`, one line at least.
double wrapped_height(const std::string& text, double width, int font_size) {
    // An empty text still counts as one line, so its label keeps a line's height. Three lines of
    // 20 pixels give 60.
    const auto lines = std::max<std::size_t>(1, Label::wrap_text(text, width, font_size).size());
    return static_cast<double>(lines) * Control::measure_text("Ag", font_size).y;
}

}  // namespace

PlayScreenUi::PlayScreenUi() : CanvasLayer("UI", 1), controls_(std::make_unique<Controls>()) {}
// Defaulted here, where Controls is a complete type: the unique_ptr needs that to delete it.
PlayScreenUi::~PlayScreenUi() = default;

void PlayScreenUi::build(Label2D& description, ColorRect& background) {
    // Both nodes belong to the caller. Only their addresses are kept, and each styling pass writes
    // to them, so they must stay alive as long as this object restyles itself.
    description_ = &description;
    Controls& c = *controls_;
    c.background = &background;

    c.menu_button = make_button(*this, "MenuButton", "Menu");
    c.help_button = make_button(*this, "HelpButton", "?");
    c.confirm_button = make_button(*this, "ConfirmButton", "Confirm");
    c.clear_button = make_button(*this, "ClearButton", "Clear");
    c.solve_step_button = make_button(*this, "SolveStepButton", "Solve Step");
    c.auto_count_button = make_button(*this, "AutoCountButton", "Auto-Count: OFF");
    c.hint_button = make_button(*this, "HintButton", "Hint");
    c.undo_button = make_button(*this, "UndoButton", "Undo");
    // Confirm and clear stay hidden until apply_mode or the bounce animation shows them.
    c.confirm_button->hide();
    c.clear_button->hide();
    c.solve_step_button->hide();
    c.auto_count_button->hide();

    c.stats = make<BoxContainer>(*this, "StatsContainer", true);
    c.stats->set_separation(10);
    // The two label pointers are passed by reference so that one call fills in both fields of
    // Controls while returning the panel.
    auto stat_panel = [&](const char* name, const char* title, const char* label_name, Label*& title_label,
                          Label*& value_label) {
        PanelContainer* panel = make<PanelContainer>(*c.stats, name);
        VBoxContainer* column = make<VBoxContainer>(*panel, "Column");
        title_label = make<Label>(*column, "TitleLabel", title);
        value_label = make<Label>(*column, label_name, "0");
        title_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
        value_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
        return panel;
    };
    c.remaining_panel = stat_panel("RemainingPanel", "REMAINING", "RemainingLabel", c.remaining_title, c.remaining_label);
    c.mistakes_panel = stat_panel("MistakesPanel", "MISTAKES", "MistakesLabel", c.mistakes_title, c.mistakes_label);
    // While auto-count is on the remaining count says so: the numbers show what is still hidden.
    c.auto_count_label = make<Label>(*c.remaining_label->parent(), "AutoCountLabel", "AUTO-COUNT ON");
    c.auto_count_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    c.auto_count_label->hide();
    c.thinking_label = make<Label>(*c.stats, "ThinkingLabel", "Thinking…");
    c.thinking_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    c.thinking_label->hide();

    c.status_label = make<CutLabel>(*this, "StatusLabel", STATUS_LINES);
    c.status_label->set_anchors_and_offsets_preset(Control::LayoutPreset::TOP_LEFT);
    c.info_label = make<Label>(*this, "InfoLabel");
    c.editor_column = make<GridContainer>(*this, "EditorButtons");
    c.editor_column->set_separation(EDITOR_BUTTON_GAP, EDITOR_BUTTON_GAP);
    c.editor_column->hide();
    // The order is a contract with the signal array in _connect, where the button at index i is
    // tied to the signal at index i. A button inserted, moved or removed here needs the same
    // change there, or the buttons after it emit the wrong signals.
    for (auto [name, text] : {std::pair{"ModeButton", "Play Mode"}, {"NewButton", "New"}, {"DetailsButton", "Details..."},
                              {"LoadButton", "Load..."}, {"SaveButton", "Save..."}, {"UndoButton", "Undo"},
                              {"ToolButton", "Tap: Place"}, {"VerifyButton", "Verify"}, {"CopyButton", "Copy"},
                              {"PasteButton", "Paste"}, {"LoadMiniButton", "Load Mini"},
                              {"LoadTestButton", "Load Test"}}) {
        c.editor_buttons.push_back(make_button(*c.editor_column, name, text));
    }

    // Beneath the pause menu and the settings: a back request over it opens a usable pause menu.
    c.level_complete = make<LevelCompleteOverlay>(*this);
    c.pause_menu = make<PauseMenu>(*this);
    c.settings = make<SettingsOverlay>(*this);

    c.help = make<HelpOverlay>(*this);
    c.clipboard_error = make<MessageDialog>(*this, "ClipboardErrorDialog");

    // The order matters: connecting needs every control to exist, and styling reads metrics_,
    // which the layout pass fills in.
    _connect();
    _apply_layout();
    _apply_theme_styling_colors_only();
    // Without a theme service the controls work unstyled. A change of theme runs the styling pass
    // alone, with no full layout.
    if (AppTheme* theme = tree()->find_service<AppTheme>()) {
        theme->theme_changed.connect(*this, [this](ThemeMode) { _apply_theme_styling_colors_only(); });
    }
}

void PlayScreenUi::_connect() {
    Controls& c = *controls_;
    c.menu_button->pressed.connect(*this, [this] { menu_pressed.emit(); });
    c.help_button->pressed.connect(*this, [this] { open_help(); });
    // The covered flag follows the overlay's own signal, so it's brought up to date however the
    // help comes to close; close_help relies on this too.
    c.help->closed.connect(*this, [this] { _update_board_covered(); });
    c.confirm_button->pressed.connect(*this, [this] { confirm_pressed.emit(); });
    c.clear_button->pressed.connect(*this, [this] { clear_pressed.emit(); });
    c.solve_step_button->pressed.connect(*this, [this] { solve_step_pressed.emit(); });
    c.auto_count_button->pressed.connect(*this, [this] { auto_count_pressed.emit(); });
    c.pause_menu->continue_pressed.connect(*this, [this] { close_pause_menu(); });
    c.pause_menu->settings_pressed.connect(*this, [this] { settings_pressed.emit(); });
    // The menu closes before the signal goes out, so whoever handles the restart already finds the
    // board uncovered. Hint and undo below keep the same order.
    c.pause_menu->restart_pressed.connect(*this, [this] {
        close_pause_menu();
        restart_pressed.emit();
    });
    c.pause_menu->quit_pressed.connect(*this, [this] { quit_pressed.emit(); });
    // From the pause menu back to the board, where the hint or the undo shows.
    c.pause_menu->hint_pressed.connect(*this, [this] {
        close_pause_menu();
        hint_pressed.emit();
    });
    c.pause_menu->undo_pressed.connect(*this, [this] {
        close_pause_menu();
        play_undo_pressed.emit();
    });
    c.hint_button->pressed.connect(*this, [this] { hint_pressed.emit(); });
    c.undo_button->pressed.connect(*this, [this] { play_undo_pressed.emit(); });
    // The two ways out of the settings differ: the backdrop leads straight back to the board, the
    // back button to the pause menu.
    c.settings->backdrop_pressed.connect(*this, [this] { close_settings_to_game(); });
    c.settings->back_pressed.connect(*this, [this] { close_settings_to_menu(); });
    c.settings->auto_count_toggled.connect(*this, [this](bool on) { auto_count_toggled.emit(on); });
    c.level_complete->next_level_pressed.connect(*this, [this] { next_level_pressed.emit(); });
    c.level_complete->replay_pressed.connect(*this, [this] { replay_pressed.emit(); });
    c.level_complete->main_menu_pressed.connect(*this, [this] { main_menu_pressed.emit(); });
    c.level_complete->share_pressed.connect(*this, [this] { share_pressed.emit(); });
    c.clipboard_error->confirmed.connect(*this, [this] { clipboard_error_confirmed.emit(); });
    // Twelve signals for the twelve buttons build makes, in the same order. The loop takes its
    // length from the buttons, so this array must never be the shorter of the two.
    Signal<>* editor_signals[] = {&mode_pressed,  &new_pressed,    &details_pressed, &load_pressed,
                                  &save_pressed,  &undo_pressed,   &tool_pressed,    &verify_pressed,
                                  &copy_pressed,  &paste_pressed,  &load_mini_pressed, &load_test_pressed};
    for (std::size_t i = 0; i < c.editor_buttons.size(); ++i) {
        // The pointer is copied into the lambda because the array is gone once this method
        // returns; the signals it points to are members and remain.
        c.editor_buttons[i]->pressed.connect(*this, [signal = editor_signals[i]] { signal->emit(); });
    }
}

// ---- Layout and styling ----------------------------------------------------------------------------

void PlayScreenUi::relayout() {
    // Layout first: the styling pass places the stats and fits the panels with the margins and the
    // top edge stored by it.
    _apply_layout();
    _apply_theme_styling_colors_only();
}

// Works from the top and bottom edges inwards: the status line fixes top_, the bottom buttons and
// the info line fix help_top_, and the editor column then fills what lies between. It reads the
// texts straight from the labels. set_status and set_info call it, so it must not call them back.
void PlayScreenUi::_apply_layout() {
    Controls& c = *controls_;
    metrics_ = metrics_of(tree()->service<Screen>());
    const PlayScreenMetrics& m = metrics_;
    const Vec2 screen = tree()->service<Screen>().size();
    // A square screen counts as wide. free_area and board_area make the same comparison for
    // themselves, and all three must agree, or the board's area would not match where the controls
    // stand.
    const bool portrait = screen.y > screen.x;
    const Vec2 b = m.main_button;
    const double p = m.edge_margin;
    for (Button* button : {c.menu_button, c.confirm_button, c.clear_button, c.solve_step_button, c.hint_button,
                           c.undo_button}) {
        button->set_custom_minimum_size(b);
    }
    c.auto_count_button->set_custom_minimum_size(m.auto_count_button);

    // The status line across the top, wrapped to the screen and cut after a few lines (a title
    // from outside may be any length); the controls start below it.
    const double status_height = std::min(wrapped_height(c.status_label->text(), screen.x - 2 * p, m.status_font),
                                          static_cast<double>(STATUS_LINES) * Control::measure_text("Ag", m.status_font).y);
    // Anchored to both side edges, so the offsets act as margins and the label's width follows the
    // screen.
    c.status_label->set_anchors(0, 0, 1, 0);
    c.status_label->set_offsets(p, p / 2, -p, p / 2 + status_height);
    // The label begins at p / 2, so the controls start p / 2 below its end. With p = 12 and a
    // status of 30 pixels it spans 6 to 36 and top_ is 42.
    top_ = p + status_height;
    c.menu_button->set_anchors(0, 0, 0, 0);
    c.menu_button->set_offsets(p, top_, p + b.x, top_ + b.y);
    // Square, beside the menu button on a tall screen and under it on a wide one.
    const Vec2 help_at = portrait ? Vec2{p + b.x + p, top_} : Vec2{p, top_ + b.y + p};
    // The width is the main button's height, which keeps it square at each scale.
    c.help_button->set_custom_minimum_size({b.y, b.y});
    c.help_button->set_anchors(0, 0, 0, 0);
    c.help_button->set_offsets(help_at.x, help_at.y, help_at.x + b.y, help_at.y + b.y);
    c.confirm_button->set_anchors(1, 1, 1, 1);
    // Offsets count back from the bottom right corner. With a button of 140 by 64 and p = 12 they
    // run from -152 to -12 across and from -76 to -12 down.
    c.confirm_button->set_offsets(-b.x - p, -b.y - p, -p, -p);
    c.clear_button->set_anchors(0, 1, 0, 1);
    c.clear_button->set_offsets(p, -b.y - p, p + b.x, -p);

    // A phone in portrait has the stats in a row along the top and the help line above the
    // bottom buttons, leaving the middle to the board; a wide screen has them at the sides.
    c.stats->set_vertical(!portrait);
    // Comes after the direction is set, as the row and the column have different minimum sizes,
    // and after top_, which gives the vertical place.
    _place_stats();
    c.info_label->set_autowrap(true);
    c.info_label->set_anchors(0, 1, 1, 1);
    c.info_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    c.info_label->set_vertical_alignment(VerticalAlignment::BOTTOM);
    // Hint and undo for touch: a row of their own above clear and confirm on a tall screen, the
    // left column under the menu and help buttons on a wide one; both outside the board's area.
    touch_buttons_ = tree()->service<Screen>().has_feature("mobile");
    if (portrait) {
        // Zero where hint and undo aren't offered, so the info line moves down into their row. The
        // two buttons are given a place either way; apply_mode decides whether they show.
        const double row = touch_buttons_ ? b.y + p : 0.0;
        c.undo_button->set_anchors(0, 1, 0, 1);
        c.undo_button->set_offsets(p, -2 * b.y - 2 * p, p + b.x, -b.y - 2 * p);
        c.hint_button->set_anchors(1, 1, 1, 1);
        c.hint_button->set_offsets(-b.x - p, -2 * b.y - 2 * p, -p, -b.y - 2 * p);
        const double help_height = wrapped_height(c.info_label->text(), screen.x - 2 * p, m.help_font);
        c.info_label->set_offsets(p, -b.y - 2 * p - row - help_height, -p, -b.y - 2 * p - row);
        // The info label's top edge again, this time measured from the top of the screen; change
        // it together with the offsets above. On a screen 800 high with b.y = 64, p = 12, a touch
        // row of 76 and one line of 30 it is 800 - 64 - 24 - 76 - 30 = 606.
        help_top_ = screen.y - b.y - 2 * p - row - help_height;
    } else {
        // The indices are rows of the left column: the menu button is row 0 and help row 1. With
        // top_ = 42, b.y = 64 and p = 12 a row takes 76 pixels, so undo starts at 194 and hint at
        // 270.
        for (auto [button, index] : {std::pair{c.undo_button, 2}, {c.hint_button, 3}}) {
            const double y = top_ + index * (b.y + p);
            button->set_anchors(0, 0, 0, 0);
            button->set_offsets(p, y, p + b.x, y + b.y);
        }
        // The help line wraps in the band between the clear and confirm buttons, clear of both,
        // and rises above their top when it needs more lines than they are high.
        const double band = p + b.x + p;
        // At least a button's height, so a short text, aligned to the bottom, shares the buttons'
        // band and help_top_ never sinks below their top edge.
        const double help_height =
            std::max(b.y, wrapped_height(c.info_label->text(), screen.x - 2 * band, m.help_font));
        c.info_label->set_offsets(band, -help_height - p, -band, -p);
        help_top_ = screen.y - help_height - p;
    }
    // Must follow both branches above: on a wide screen the room for the editor's rows ends at
    // help_top_.
    _place_editor_column(portrait);
    c.level_complete->apply_layout(m, portrait);
    c.pause_menu->apply_layout(m);
    c.settings->apply_layout(m);
    _fit_panels();
}

// Placed from the size the stats take now: the auto-count line widens them.
void PlayScreenUi::_place_stats() {
    Controls& c = *controls_;
    // Sized first, since the position is counted back from the right edge by this width. Stats 180
    // wide on a screen of 1000 with a margin of 12 start at 808; when a line appears or goes, the
    // left edge has to be worked out anew.
    c.stats->set_size(c.stats->get_combined_minimum_size());
    const double screen_width = tree()->service<Screen>().size().x;
    c.stats->set_position({screen_width - c.stats->size().x - metrics_.edge_margin, top_});
}

// The editor's buttons in as few columns as the room allows: rows across the top of a tall
// screen, a column (two when one is too tall) at the left of a wide one.
void PlayScreenUi::_place_editor_column(bool portrait) {
    Controls& c = *controls_;
    // Styled before measuring: the column's minimum size is worked out from its buttons further
    // down.
    _style_editor_column();
    const Vec2 screen = tree()->service<Screen>().size();
    const double p = metrics_.edge_margin;
    const Vec2 button = metrics_.auto_count_button;
    // Never zero, so the column count set below is at least one even while the column is empty.
    const int count = std::max(1, static_cast<int>(c.editor_column->children().size()));
    int columns = 1;
    if (portrait) {
        // A row of n buttons has n - 1 gaps, so adding one gap to the room lets each button be
        // counted with a gap of its own. With 400 pixels of room, buttons of 192 and a gap of 8,
        // 408 / 200 gives 2 columns. A screen too narrow for one button still gets one.
        columns = std::max(1, static_cast<int>((screen.x - 2 * p + EDITOR_BUTTON_GAP) / (button.x + EDITOR_BUTTON_GAP)));
    } else {
        // Room for at least one button, even when the info line has risen so far that nothing is
        // left between it and top_.
        const double room = std::max(button.y, help_top_ - p - top_);
        const int rows = std::max(1, static_cast<int>((room + EDITOR_BUTTON_GAP) / (button.y + EDITOR_BUTTON_GAP)));
        // Rounds up, so the last buttons get a column of their own: 12 buttons in 7 rows make (12
        // + 6) / 7 = 2 columns.
        columns = (count + rows - 1) / rows;
    }
    c.editor_column->set_columns(std::min(columns, count));
    c.editor_column->set_position({p, top_});
    // Measured only after the column count is set, because the count decides the shape.
    c.editor_column->set_size(c.editor_column->get_combined_minimum_size());
}

// Worked out anew on each call from top_ and help_top_, as the last layout left them, and from
// what is visible now. A change of screen size therefore shows up in full only after a relayout.
Rect2 PlayScreenUi::free_area() const {
    const Controls& c = *controls_;
    const Vec2 screen = tree()->service<Screen>().size();
    const double p = metrics_.edge_margin;
    const Vec2 b = metrics_.main_button;
    // A hidden group takes no room, so the board may spread into its place.
    const Vec2 stats = c.stats->is_visible() ? c.stats->get_combined_minimum_size() : Vec2{};
    const bool editor = c.editor_column->is_visible();
    const Vec2 column = editor ? c.editor_column->get_combined_minimum_size() : Vec2{};
    // The main button's width is kept free even where the editor column is narrower or hidden.
    const double left_column = std::max(b.x, column.x);
    if (screen.y > screen.x) {
        // In editor mode the buttons stand in rows across the top, where the stats would be.
        const double top = top_ + (editor ? column.y : std::max(b.y, stats.y)) + p;
        // A crowded screen gives a height of zero, never a negative one.
        return {{p, top}, {screen.x - 2 * p, std::max(0.0, help_top_ - p - top)}};
    }
    // Each side is a margin, the wider of its controls, and a margin. On a screen of 1000 with p =
    // 12, a left column of 140 and stats of 180, the left edge is 164, the right edge 796 and the
    // width 632.
    const double left = p + left_column + p;
    const double right = screen.x - p - std::max(b.x, stats.x) - p;
    const double bottom = help_top_ - p;
    return {{left, top_}, {std::max(0.0, right - left), std::max(0.0, bottom - top_)}};
}

Rect2 PlayScreenUi::board_area() const {
    const Rect2 free = free_area();
    // The completion panel alone narrows the area further; the pause menu, settings and help cover
    // the board without moving it.
    if (!is_level_complete_open()) return free;
    const Rect2 panel = controls_->level_complete->panel_area(metrics_.edge_margin);
    const double p = metrics_.edge_margin;
    if (tree()->service<Screen>().size().y > tree()->service<Screen>().size().x) {
        // On a tall screen the board keeps the part above the panel, ending one margin short of
        // it, or at the free area's own end if that comes first.
        const double bottom = std::min(free.end().y, panel.position.y - p);
        return {free.position, {free.size.x, std::max(0.0, bottom - free.position.y)}};
    }
    // On a wide screen the board keeps the part to the right of the panel. With a free area from
    // 164 to 796, a panel ending at 400 and p = 12, the board gets 412 to 796, a width of 384.
    const double left = std::max(free.position.x, panel.end().x + p);
    return {{left, free.position.y}, {std::max(0.0, free.end().x - left), free.size.y}};
}

void PlayScreenUi::_apply_theme_styling_colors_only() {
    if (!tree()->find_service<AppTheme>()) return;  // nothing to style with before the program made its theme
    const AppTheme& theme = *tree()->find_service<AppTheme>();
    Controls& c = *controls_;
    // Fonts follow the scaler as it is now; sizes and places stay as the layout made them.
    const PlayScreenMetrics m = metrics_of(tree()->service<Screen>());
    c.background->set_color(theme.COLOR_BG_DARK());
    for (Button* button : {c.menu_button, c.help_button, c.confirm_button, c.clear_button, c.solve_step_button,
                           c.hint_button, c.undo_button}) {
        PlayButtons::style(theme, *button, m.base_font);
    }
    c.help->apply_theme(theme, m, ERROR_DIALOG_SCREEN_SHARE * tree()->service<Screen>().size().x);
    PlayButtons::style(theme, *c.auto_count_button, m.auto_count_font);
    _style_editor_column();
    c.level_complete->apply_theme(theme, m);
    c.pause_menu->apply_theme(theme, m);
    c.settings->apply_theme(theme, m);
    for (PanelContainer* panel : {c.remaining_panel, c.mistakes_panel}) {
        panel->add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::padded(theme.create_panel_style(), tree()->service<Screen>()));
    }
    theme.style_label(*c.remaining_title, m.stat_title_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.remaining_label, m.stat_number_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.auto_count_label, m.stat_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.mistakes_title, m.stat_title_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.thinking_label, m.stat_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.mistakes_label, m.stat_number_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*c.status_label, m.status_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.info_label, m.help_font, theme.COLOR_TEXT_SECONDARY());
    // Only the colour is set here; the text's size isn't touched.
    description_->set_font_color(theme.COLOR_TEXT_MUTED());

    // The clipboard error dialog wears the theme too, at its own font sizes.
    c.clipboard_error->add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::padded(theme.create_panel_style(), tree()->service<Screen>()));
    c.clipboard_error->add_theme_color_override(ColorSlot::TITLE_COLOR, theme.COLOR_ACCENT_PRIMARY());
    c.clipboard_error->text_label()->add_theme_color_override(ColorSlot::FONT_COLOR, theme.COLOR_TEXT_PRIMARY());
    PlayButtons::style_inset(theme, *c.clipboard_error->ok_button(), m.menu_font);  // in the dialog's units
    // New fonts change what the completion panel needs, so it's fitted after all the styling
    // above.
    _fit_panels();
    _place_stats();  // their fonts decide their width
}

// Every button of the editor column, the mobile ones included, at the layout's size and look.
void PlayScreenUi::_style_editor_column() {
    const AppTheme* theme = tree()->find_service<AppTheme>();
    // Walks the children rather than editor_buttons, which lacks the buttons added later.
    for (const auto& child : controls_->editor_column->children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (!button) continue;
        // Set even when there is no theme, since _place_editor_column counts its rows and columns
        // by this same size.
        button->set_custom_minimum_size(metrics_.auto_count_button);
        if (theme) PlayButtons::style(*theme, *button, metrics_.auto_count_font);
    }
}

// Has to be called after whatever changes the panel's contents, fonts or margins; the layout, the
// styling and the setters of the completion texts do so.
void PlayScreenUi::_fit_panels() { controls_->level_complete->fit_panel(metrics_.edge_margin); }

// ---- Texts -------------------------------------------------------------------------------------------

// Both lines decide how much room the controls around the board take.
void PlayScreenUi::set_status(const std::string& text) {
    // The label takes the text before the layout runs, because the layout measures the wrapped
    // height from the label itself.
    controls_->status_label->set_text(text);
    _apply_layout();
}
void PlayScreenUi::set_info(const std::string& text) {
    controls_->info_label->set_text(text);
    _apply_layout();
}

void PlayScreenUi::set_remaining(int count, bool shown) {
    controls_->remaining_label->set_text(std::to_string(count));
    // Hides or shows the whole group, the mistakes panel included, not just this count.
    controls_->stats->set_visible(shown);
}

void PlayScreenUi::set_mistakes(int count) { controls_->mistakes_label->set_text(std::to_string(count)); }

// Keeps the button's text, the settings' switch and the line under the count in step. The stats
// are placed again at the end, as that line changes their width.
void PlayScreenUi::set_auto_count(bool on) {
    controls_->auto_count_button->set_text(PlayTexts::auto_count_button(on));
    controls_->settings->set_auto_count(on);
    controls_->auto_count_label->set_visible(on);
    _place_stats();
}

void PlayScreenUi::set_thinking(bool shown) {
    // Repeated calls with the same value cost nothing: the stats are placed again only when the
    // line really appears or goes.
    if (controls_->thinking_label->is_visible() == shown) return;
    controls_->thinking_label->set_visible(shown);
    _place_stats();
}
// False also while the stats around the line are hidden, even if the line itself is switched on.
bool PlayScreenUi::thinking_shown() const { return controls_->thinking_label->is_visible_in_tree(); }

void PlayScreenUi::set_level_info(const std::string& title, const std::string& author) {
    controls_->pause_menu->set_level_info(title, author);
}
void PlayScreenUi::set_pause_description(const std::string& text) { controls_->pause_menu->set_description(text); }

void PlayScreenUi::add_mobile_buttons() {
    GridContainer& column = *controls_->editor_column;
    // A second call does nothing, so the column never gets these buttons twice.
    if (column.find_child("RevealButton")) return;
    // These share the signals of the confirm and clear buttons, which are hidden in editor mode,
    // so one handler serves both pairs.
    for (auto [name, text, signal] : {std::tuple{"RevealButton", "Reveal Marks", &confirm_pressed},
                                      {"ClearButton", "Clear Marks", &clear_pressed}}) {
        make_button(column, name, text)->pressed.connect(*this, [signal = signal] { signal->emit(); });
    }
    // More buttons may need more rows or columns, and the new ones have no size from the metrics
    // yet.
    _apply_layout();
}

// Play and editor controls exclude each other. The visibilities are set first and the layout runs
// last, so the places are worked out for the mode just chosen.
void PlayScreenUi::apply_mode(bool editor, bool action_buttons_shown) {
    Controls& c = *controls_;
    c.menu_button->set_visible(!editor);
    c.help_button->set_visible(!editor);
    c.confirm_button->set_visible(!editor && action_buttons_shown);
    c.clear_button->set_visible(!editor && action_buttons_shown);
    c.solve_step_button->hide();
    // touch_buttons_ was set by an earlier layout pass, the first of which build makes.
    c.hint_button->set_visible(!editor && touch_buttons_);
    c.undo_button->set_visible(!editor && touch_buttons_);
    c.stats->set_visible(!editor);
    c.auto_count_button->hide();
    c.editor_column->set_visible(editor);
    _apply_layout();
}

// ---- Action buttons --------------------------------------------------------------------------------

void PlayScreenUi::show_action_buttons_with_animation() {
    Controls& c = *controls_;
    for (auto* tween : {&c.confirm_tween, &c.clear_tween}) {
        // A tween left running would go on writing the same scale as the new one, and one from the
        // hiding animation would still hide the button at its end.
        if (*tween) (*tween)->kill();
    }
    // Half the time goes to growing and half to settling back, so the whole bounce lasts
    // BUTTON_BOUNCE_DURATION.
    const double half = BUTTON_BOUNCE_DURATION / 2.0;
    for (const auto& pair : {std::pair{c.confirm_button, &c.confirm_tween}, {c.clear_button, &c.clear_tween}}) {
        // Named copies, not a structured binding: some compilers cannot capture those in a lambda.
        auto* const button = pair.first;
        auto* const tween = pair.second;
        centre_pivot(*button);
        button->show();
        // A killed tween may have stopped midway; without this the bounce would start from a
        // leftover scale.
        button->scale = {1, 1};
        *tween = Tween::create(*button);
        (*tween)->tween_property(*button, button->scale, Vec2{BUTTON_BOUNCE_SCALE, BUTTON_BOUNCE_SCALE}, half)
            .set_trans(Transition::BACK)
            .set_ease(Ease::OUT);
        (*tween)->tween_property(*button, button->scale, Vec2{1, 1}, half)
            .set_trans(Transition::SINE)
            .set_ease(Ease::IN_OUT);
    }
}

void PlayScreenUi::hide_action_buttons_with_animation(std::function<bool()> still_hidden) {
    Controls& c = *controls_;
    for (auto* tween : {&c.confirm_tween, &c.clear_tween}) {
        // Ends a bounce still under way. The scale isn't reset here, so the shrinking goes on from
        // wherever the button stands.
        if (*tween) (*tween)->kill();
    }
    const double half = BUTTON_BOUNCE_DURATION / 2.0;
    for (const auto& pair : {std::pair{c.confirm_button, &c.confirm_tween}, {c.clear_button, &c.clear_tween}}) {
        // Named copies, not a structured binding: some compilers cannot capture those in a lambda.
        auto* const button = pair.first;
        auto* const tween = pair.second;
        // The pivot follows the button's present size, which a layout may have changed since the
        // last animation.
        centre_pivot(*button);
        *tween = Tween::create(*button);
        (*tween)->tween_property(*button, button->scale, Vec2{0.9, 0.9}, half)
            .set_trans(Transition::SINE)
            .set_ease(Ease::IN);
        (*tween)->tween_property(*button, button->scale, Vec2{1, 1}, half)
            .set_trans(Transition::BACK)
            .set_ease(Ease::IN);
        (*tween)->tween_callback([button = button, still_hidden] {
            // Asked when the animation ends, not when it starts, as new marks may have been set
            // meanwhile and the buttons be wanted again. Each button asks for itself. The function
            // must not be empty, since calling an empty std::function throws, and what it refers
            // to must live until the tween has ended or been killed.
            if (still_hidden()) button->hide();
        });
    }
}

// ---- Overlays ----------------------------------------------------------------------------------------

void PlayScreenUi::open_pause_menu() {
    // Shown before the flag is updated, as the flag is read from the overlays' visibility.
    controls_->pause_menu->show();
    _fit_panels();
    _update_board_covered();
}
void PlayScreenUi::close_pause_menu() {
    controls_->pause_menu->hide();
    _update_board_covered();
}
bool PlayScreenUi::is_pause_menu_open() const { return controls_->pause_menu->is_visible(); }

void PlayScreenUi::open_settings(double music_volume, double sfx_volume, bool auto_count) {
    Controls& c = *controls_;
    // The values go in before the panel shows, so the player never sees the old ones.
    c.settings->load(music_volume, sfx_volume, auto_count);
    // The menu goes and the settings come before the flag is looked at once, so moving from one to
    // the other leaves the board covered and emits nothing.
    c.pause_menu->hide();
    c.settings->show();
    _fit_panels();
    _update_board_covered();
}

void PlayScreenUi::close_settings_to_menu() {
    // No update of the flag between the two steps: it would report the board uncovered for a
    // moment, though the pause menu follows at once.
    controls_->settings->hide();
    open_pause_menu();
}

void PlayScreenUi::close_settings_to_game() {
    controls_->settings->hide();
    _update_board_covered();
}

void PlayScreenUi::set_help_controls(const std::string& lines) {
    controls_->help->set_controls(lines);
    // The theme is applied again once the text is in, with the same fonts and width limit as the
    // styling pass. Without a theme only the text changes.
    if (const AppTheme* theme = tree()->find_service<AppTheme>()) {
        controls_->help->apply_theme(*theme, metrics_of(tree()->service<Screen>()), ERROR_DIALOG_SCREEN_SHARE * tree()->service<Screen>().size().x);
    }
}

void PlayScreenUi::open_help() {
    controls_->help->open();
    _update_board_covered();
}
// Leaves the covered flag to the overlay's closed signal, handled in _connect.
void PlayScreenUi::close_help() { controls_->help->close(); }
bool PlayScreenUi::is_help_open() const { return controls_->help->is_open(); }
HelpOverlay& PlayScreenUi::help_overlay() const { return *controls_->help; }

void PlayScreenUi::_update_board_covered() {
    // The completion overlay isn't counted, because the board stays in view beside it;
    // is_overlay_open does count it.
    const bool covered = is_pause_menu_open() || is_settings_open() || is_help_open();
    if (covered == board_covered_) return;
    // Stored before the signal goes out, so a handler that opens or closes an overlay compares
    // against the new state.
    board_covered_ = covered;
    board_covered_changed.emit(covered);
}
bool PlayScreenUi::is_settings_open() const { return controls_->settings->is_visible(); }

void PlayScreenUi::show_level_complete(const std::string& time_text, const std::string& mistakes_text,
                                       const std::string& next_text) {
    Controls& c = *controls_;
    LevelCompleteOverlay& overlay = *c.level_complete;
    overlay.show_results(time_text, mistakes_text, next_text);
    overlay.show();
    _fit_panels();  // the texts and the next button change what the panel holds
    // Transparent before the fade begins, so the overlay doesn't flash up at full strength first.
    overlay.modulate.a = 0.0;
    Tween::create(overlay)
        ->tween_property(overlay, overlay.modulate.a, 1.0, LevelCompleteOverlay::COMPLETE_FADE_IN)
        .set_trans(Transition::SINE);
}

void PlayScreenUi::set_share_text(const std::string& text) {
    controls_->level_complete->set_share_text(text);
    // The panel is fitted again because the new text may need a different width.
    _fit_panels();
}

void PlayScreenUi::set_complete_records(const std::string& lines) {
    controls_->level_complete->show_records(lines);
}

void PlayScreenUi::hide_level_complete() { controls_->level_complete->hide(); }
bool PlayScreenUi::is_level_complete_open() const { return controls_->level_complete->is_visible(); }
bool PlayScreenUi::is_overlay_open() const {
    return is_pause_menu_open() || is_settings_open() || is_help_open() || is_level_complete_open();
}

// Uses the same dialog as the load errors, so a later message replaces the earlier one, whichever
// kind it was.
void PlayScreenUi::show_clipboard_error(const std::string& message) { show_load_error("Clipboard Error", message); }

// At least 600 by 400 units, and never wider than the screen holds.
void PlayScreenUi::show_load_error(const std::string& title, const std::string& message) {
    MessageDialog& dialog = *controls_->clipboard_error;
    dialog.set_title(title);
    const double u = metrics_.control_scale;
    // The width in units is scaled to pixels, then held to a share of the screen. A width of 600
    // units at u = 1.5 asks for 900 pixels; if the share allowed 720, the dialog would be 720
    // wide.
    const double width = std::min(ERROR_DIALOG_SIZE.x * u, ERROR_DIALOG_SCREEN_SHARE * tree()->service<Screen>().size().x);
    dialog.set_text(message);
    dialog.add_theme_font_size_override(FontSizeSlot::TITLE_FONT_SIZE, metrics_.settings_title_font);
    dialog.text_label()->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, metrics_.help_font);
    // The text gets the dialog's width less the padding on both sides. This, like the fonts and
    // the button's size, is set before the dialog pops up, so it opens with its final contents.
    dialog.text_label()->set_custom_minimum_size({width - 2 * PlayButtons::PANEL_PADDING, 0});
    dialog.ok_button()->set_custom_minimum_size(Vec2{200, PlayScreenMetrics::REFERENCE_BUTTON_HEIGHT} * u);
    dialog.popup_centered({width, ERROR_DIALOG_SIZE.y * u});
}

bool PlayScreenUi::is_clipboard_error_open() const { return controls_->clipboard_error->is_open(); }

// ---- Reading back ---------------------------------------------------------------------------------------

std::string PlayScreenUi::status_text() const { return controls_->status_label->text(); }
std::string PlayScreenUi::info_text() const { return controls_->info_label->text(); }
std::string PlayScreenUi::remaining_text() const { return controls_->remaining_label->text(); }
// The group's own switch, unlike auto_count_shown below, which also asks whether everything around
// the line is visible.
bool PlayScreenUi::stats_shown() const { return controls_->stats->is_visible(); }
std::string PlayScreenUi::mistakes_text() const { return controls_->mistakes_label->text(); }
std::string PlayScreenUi::auto_count_text() const { return controls_->auto_count_button->text(); }
bool PlayScreenUi::auto_count_shown() const { return controls_->auto_count_label->is_visible_in_tree(); }
std::string PlayScreenUi::level_info_text() const { return controls_->pause_menu->level_info_text(); }
std::string PlayScreenUi::pause_description_text() const { return controls_->pause_menu->description_text(); }
std::string PlayScreenUi::time_text() const { return controls_->level_complete->time_text(); }
std::string PlayScreenUi::complete_mistakes_text() const { return controls_->level_complete->mistakes_text(); }
std::string PlayScreenUi::complete_record_text() const { return controls_->level_complete->record_text(); }
std::string PlayScreenUi::next_level_text() const { return controls_->level_complete->next_level_text(); }
bool PlayScreenUi::next_level_shown() const { return controls_->level_complete->next_level_shown(); }
// Gives the text of a load error too, as both kinds share the dialog.
std::string PlayScreenUi::clipboard_error_text() const { return controls_->clipboard_error->text(); }
std::string PlayScreenUi::load_error_title() const { return controls_->clipboard_error->title(); }
// The confirm button answers for both, since it and the clear button are shown and hidden by the
// same calls.
bool PlayScreenUi::action_buttons_visible() const { return controls_->confirm_button->is_visible(); }
// One axis is enough: the animations scale both alike.
double PlayScreenUi::confirm_button_scale() const { return controls_->confirm_button->scale.x; }
int PlayScreenUi::editor_button_count() const {
    // Counts the column's children, so the buttons added for mobile are included.
    return static_cast<int>(controls_->editor_column->children().size());
}

Control* PlayScreenUi::editor_button(std::string_view name) const {
    // Null when no child has this name, or when the child found isn't a Control; the caller has to
    // check.
    return dynamic_cast<Control*>(controls_->editor_column->find_child(name));
}

}  // namespace combrite
