// Builds, lays out, styles and animates the play screen's controls.
#include "play/PlayScreenUi.hpp"

#include <algorithm>

#include "anim/Tween.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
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
#include "presentation/AppTheme.hpp"
#include "presentation/PlayTexts.hpp"
#include "scene/Label2D.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

struct PlayScreenUi::Controls {
    ColorRect* background = nullptr;
    Button* menu_button = nullptr;
    Button* confirm_button = nullptr;
    Button* clear_button = nullptr;
    Button* solve_step_button = nullptr;
    Button* auto_count_button = nullptr;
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
    std::vector<Button*> editor_buttons;

    Control* menu_overlay = nullptr;
    Button* menu_background = nullptr;
    PanelContainer* menu_panel = nullptr;
    VBoxContainer* menu_column = nullptr;
    Label* level_info_label = nullptr;
    Button* continue_button = nullptr;
    Button* settings_button = nullptr;
    Button* restart_button = nullptr;
    Button* quit_button = nullptr;

    Control* settings_overlay = nullptr;
    Button* settings_background = nullptr;
    PanelContainer* settings_panel = nullptr;
    VBoxContainer* settings_column = nullptr;
    Label* settings_title = nullptr;
    Label* music_label = nullptr;
    Label* music_value_label = nullptr;
    HSlider* music_slider = nullptr;
    Label* sfx_label = nullptr;
    Label* sfx_value_label = nullptr;
    HSlider* sfx_slider = nullptr;
    ToggleSwitch* auto_count_toggle = nullptr;
    Button* theme_toggle_button = nullptr;
    Button* back_button = nullptr;

    Control* complete_overlay = nullptr;
    Button* complete_background = nullptr;
    PanelContainer* complete_panel = nullptr;
    VBoxContainer* complete_column = nullptr;
    Control* complete_area = nullptr;
    Label* complete_title = nullptr;
    Label* time_label = nullptr;
    Label* mistakes_display_label = nullptr;
    Button* next_level_button = nullptr;
    Button* replay_button = nullptr;
    Button* main_menu_button = nullptr;

    MessageDialog* clipboard_error = nullptr;

    std::shared_ptr<Tween> confirm_tween;
    std::shared_ptr<Tween> clear_tween;
};

namespace {

template <typename T, typename... Args>
T* make(Node& parent, Args&&... args) {
    return parent.add_child(std::make_unique<T>(std::forward<Args>(args)...));
}

Button* make_button(Node& parent, const char* name, const char* text) {
    Button* button = make<Button>(parent, name, text);
    button->set_focus_mode(Control::FocusMode::NONE);
    return button;
}

// A full-screen overlay: a pressable backdrop and a centred panel holding a column.
struct Overlay {
    Control* root;
    Button* background;
    PanelContainer* panel;
    VBoxContainer* column;
};

// The root and its backdrop; the panel is added by add_panel, so something may go in between.
Overlay make_overlay(Node& parent, const char* name) {
    Control* root = make<Control>(parent, name);
    root->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
    root->set_mouse_filter(Control::MouseFilter::IGNORE);
    Button* background = make<Button>(*root, "Background");
    background->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
    background->set_focus_mode(Control::FocusMode::NONE);
    // A plain white look, so the tint alone gives the backdrop its colour.
    StyleBoxFlat white;
    white.bg_color = {1, 1, 1, 1};
    white.set_border_width_all(0);
    for (const char* state : {"normal", "hover", "pressed"}) background->add_theme_stylebox_override(state, white);
    root->hide();
    return {root, background, nullptr, nullptr};
}

void add_panel(Overlay& overlay, const char* panel_name) {
    CenterContainer* centre = make<CenterContainer>(*overlay.root, "Centre");
    centre->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
    centre->set_mouse_filter(Control::MouseFilter::IGNORE);
    overlay.panel = make<PanelContainer>(*centre, panel_name);
    overlay.column = make<VBoxContainer>(*overlay.panel, "Column");
    overlay.column->set_separation(16);
    overlay.column->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    overlay.column->set_size_flags_vertical(Control::SIZE_SHRINK_CENTER);
}

constexpr double PANEL_PADDING = 24.0;

StyleBoxFlat padded(StyleBoxFlat style) {
    style.set_content_margin_all(PANEL_PADDING);
    return style;
}

// Room beside a rounded button's caption, so neither a long caption nor a switch track meets
// the border: a button whose caption is wider than its minimum size grows by this much.
constexpr double BUTTON_INSET = 16.0;

StyleBoxFlat inset(StyleBoxFlat style) {
    style.content_margin_left = style.content_margin_right = BUTTON_INSET;
    return style;
}

void style_inset_button(const AppTheme& theme, Button& button, int font_size) {
    theme.style_button(button, font_size);
    button.add_theme_stylebox_override("normal", inset(theme.create_button_style_normal()));
    for (const char* state : {"hover", "pressed"}) {
        button.add_theme_stylebox_override(state, inset(theme.create_button_style_hover()));
    }
}

void centre_pivot(Control& control) { control.pivot_offset = control.size() / 2.0; }

PlayScreenMetrics current_metrics() { return PlayScreenMetrics::from(ScreenDensity::current()); }

// The height of a text wrapped to `width` at `font_size`, one line at least.
double wrapped_height(const std::string& text, double width, int font_size) {
    const auto lines = std::max<std::size_t>(1, Label::wrap_text(text, width, font_size).size());
    return static_cast<double>(lines) * Control::measure_text("Ag", font_size).y;
}

}  // namespace

PlayScreenUi::PlayScreenUi() : CanvasLayer("UI", 1), controls_(std::make_unique<Controls>()) {}
PlayScreenUi::~PlayScreenUi() = default;

void PlayScreenUi::build(Label2D& description, ColorRect& background) {
    description_ = &description;
    Controls& c = *controls_;
    c.background = &background;

    c.menu_button = make_button(*this, "MenuButton", "Menu");
    c.confirm_button = make_button(*this, "ConfirmButton", "Confirm");
    c.clear_button = make_button(*this, "ClearButton", "Clear");
    c.solve_step_button = make_button(*this, "SolveStepButton", "Solve Step");
    c.auto_count_button = make_button(*this, "AutoCountButton", "Auto-Count: OFF");
    c.confirm_button->hide();
    c.clear_button->hide();
    c.solve_step_button->hide();
    c.auto_count_button->hide();

    c.stats = make<BoxContainer>(*this, "StatsContainer", true);
    c.stats->set_separation(10);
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

    c.status_label = make<Label>(*this, "StatusLabel");
    c.status_label->set_anchors_and_offsets_preset(Control::LayoutPreset::TOP_LEFT);
    c.info_label = make<Label>(*this, "InfoLabel");
    c.editor_column = make<GridContainer>(*this, "EditorButtons");
    c.editor_column->set_separation(EDITOR_BUTTON_GAP, EDITOR_BUTTON_GAP);
    c.editor_column->hide();
    for (auto [name, text] : {std::pair{"ModeButton", "Play Mode"}, {"NewButton", "New"}, {"DetailsButton", "Details..."},
                              {"LoadButton", "Load..."}, {"SaveButton", "Save..."}, {"UndoButton", "Undo"},
                              {"ToolButton", "Tap: Place"}, {"VerifyButton", "Verify"}, {"CopyButton", "Copy"},
                              {"PasteButton", "Paste"}, {"LoadMiniButton", "Load Mini"},
                              {"LoadTestButton", "Load Test"}}) {
        c.editor_buttons.push_back(make_button(*c.editor_column, name, text));
    }

    // Beneath the pause menu and the settings: a back request over it opens a usable pause menu.
    Overlay complete = make_overlay(*this, "LevelCompleteOverlay");
    c.complete_overlay = complete.root;
    c.complete_background = complete.background;
    add_panel(complete, "CompletePanel");
    c.complete_panel = complete.panel;
    c.complete_column = complete.column;
    c.complete_area = dynamic_cast<Control*>(c.complete_panel->parent());
    c.complete_title = make<Label>(*complete.column, "TitleLabel", "Level Complete!");
    c.complete_title->set_horizontal_alignment(HorizontalAlignment::CENTER);
    c.time_label = make<Label>(*complete.column, "TimeLabel");
    c.mistakes_display_label = make<Label>(*complete.column, "MistakesDisplayLabel");
    for (Label* label : {c.time_label, c.mistakes_display_label}) {
        label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    }
    c.next_level_button = make_button(*complete.column, "NextLevelButton", "Next Level >");
    c.replay_button = make_button(*complete.column, "ReplayButton", "Replay");
    c.main_menu_button = make_button(*complete.column, "MainMenuButton", "Main Menu");

    Overlay menu = make_overlay(*this, "MenuOverlay");
    add_panel(menu, "MenuPanel");
    c.menu_overlay = menu.root;
    c.menu_background = menu.background;
    c.menu_panel = menu.panel;
    c.menu_column = menu.column;
    c.level_info_label = make<Label>(*c.menu_column, "LevelInfoLabel");
    c.level_info_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    c.continue_button = make_button(*c.menu_column, "ContinueButton", "Continue");
    c.settings_button = make_button(*c.menu_column, "SettingsButton", "Settings");
    c.restart_button = make_button(*c.menu_column, "RestartButton", "Restart");
    c.quit_button = make_button(*c.menu_column, "QuitButton", "Quit");

    Overlay settings = make_overlay(*this, "SettingsOverlay");
    add_panel(settings, "SettingsPanel");
    c.settings_overlay = settings.root;
    c.settings_background = settings.background;
    c.settings_panel = settings.panel;
    c.settings_column = settings.column;
    c.settings_title = make<Label>(*c.settings_column, "TitleLabel", "Settings");
    c.settings_title->set_horizontal_alignment(HorizontalAlignment::CENTER);
    auto volume_row = [&](const char* label_name, const char* text, const char* value_name, const char* slider_name,
                          Label*& label, Label*& value, HSlider*& slider) {
        HBoxContainer* row = make<HBoxContainer>(*c.settings_column, std::string(label_name) + "Row");
        label = make<Label>(*row, label_name, text);
        label->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
        value = make<Label>(*row, value_name, "0%");
        slider = make<HSlider>(*c.settings_column, slider_name);
        slider->set_range(0.0, 1.0);
        slider->set_step(0.0);
    };
    volume_row("MusicLabel", "Music", "MusicValueLabel", "MusicSlider", c.music_label, c.music_value_label,
               c.music_slider);
    volume_row("SFXLabel", "Sound Effects", "SFXValueLabel", "SFXSlider", c.sfx_label, c.sfx_value_label,
               c.sfx_slider);
    c.auto_count_toggle = make<ToggleSwitch>(*c.settings_column, "AutoCountToggle", "Auto-Count");
    c.auto_count_toggle->set_focus_mode(Control::FocusMode::NONE);
    c.theme_toggle_button = make_button(*c.settings_column, "ThemeToggleButton", "");
    c.back_button = make_button(*c.settings_column, "BackButton", "Back");

    c.clipboard_error = make<MessageDialog>(*this, "ClipboardErrorDialog");

    _connect();
    _apply_layout();
    _apply_theme_styling_colors_only();
    if (AppTheme* theme = AppTheme::instance()) {
        theme->theme_changed.connect(*this, [this](ThemeMode) { _apply_theme_styling_colors_only(); });
    }
}

void PlayScreenUi::_connect() {
    Controls& c = *controls_;
    c.menu_button->pressed.connect(*this, [this] { menu_pressed.emit(); });
    c.confirm_button->pressed.connect(*this, [this] { confirm_pressed.emit(); });
    c.clear_button->pressed.connect(*this, [this] { clear_pressed.emit(); });
    c.solve_step_button->pressed.connect(*this, [this] { solve_step_pressed.emit(); });
    c.auto_count_button->pressed.connect(*this, [this] { auto_count_pressed.emit(); });
    c.menu_background->pressed.connect(*this, [this] { close_pause_menu(); });
    c.continue_button->pressed.connect(*this, [this] { close_pause_menu(); });
    c.settings_button->pressed.connect(*this, [this] { settings_pressed.emit(); });
    c.restart_button->pressed.connect(*this, [this] {
        close_pause_menu();
        restart_pressed.emit();
    });
    c.quit_button->pressed.connect(*this, [this] { quit_pressed.emit(); });
    c.settings_background->pressed.connect(*this, [this] { close_settings_to_game(); });
    c.back_button->pressed.connect(*this, [this] { close_settings_to_menu(); });
    // Heard and shown at every step of a drag; saved once, when the drag ends.
    c.music_slider->value_changed.connect(*this, [this](double value) {
        if (GameSettings* settings = GameSettings::instance()) settings->preview_music_volume(value);
        _update_settings_volume_labels();
    });
    c.music_slider->value_committed.connect(*this, [](double value) {
        if (GameSettings* settings = GameSettings::instance()) settings->set_music_volume(value);
    });
    c.sfx_slider->value_changed.connect(*this, [this](double value) {
        if (GameSettings* settings = GameSettings::instance()) settings->preview_sfx_volume(value);
        _update_settings_volume_labels();
    });
    c.sfx_slider->value_committed.connect(*this, [](double value) {
        if (GameSettings* settings = GameSettings::instance()) settings->set_sfx_volume(value);
    });
    c.auto_count_toggle->toggled.connect(*this, [this](bool on) { auto_count_toggled.emit(on); });
    c.theme_toggle_button->pressed.connect(*this, [this] { _on_settings_theme_toggle_pressed(); });
    c.next_level_button->pressed.connect(*this, [this] { next_level_pressed.emit(); });
    c.replay_button->pressed.connect(*this, [this] { replay_pressed.emit(); });
    c.main_menu_button->pressed.connect(*this, [this] { main_menu_pressed.emit(); });
    c.clipboard_error->confirmed.connect(*this, [this] { clipboard_error_confirmed.emit(); });
    Signal<>* editor_signals[] = {&mode_pressed,  &new_pressed,    &details_pressed, &load_pressed,
                                  &save_pressed,  &undo_pressed,   &tool_pressed,    &verify_pressed,
                                  &copy_pressed,  &paste_pressed,  &load_mini_pressed, &load_test_pressed};
    for (std::size_t i = 0; i < c.editor_buttons.size(); ++i) {
        c.editor_buttons[i]->pressed.connect(*this, [signal = editor_signals[i]] { signal->emit(); });
    }
}

// ---- Layout and styling ----------------------------------------------------------------------------

void PlayScreenUi::relayout() {
    _apply_layout();
    _apply_theme_styling_colors_only();
}

void PlayScreenUi::_apply_layout() {
    Controls& c = *controls_;
    metrics_ = current_metrics();
    const PlayScreenMetrics& m = metrics_;
    const Vec2 screen = Screen::current().size();
    const bool portrait = screen.y > screen.x;
    const Vec2 b = m.main_button;
    const double p = m.edge_margin;
    for (Button* button : {c.menu_button, c.confirm_button, c.clear_button, c.solve_step_button}) {
        button->set_custom_minimum_size(b);
    }
    c.auto_count_button->set_custom_minimum_size(m.auto_count_button);

    // The status line across the top, wrapped to the screen; the controls start below it.
    c.status_label->set_autowrap(true);
    const double status_height = wrapped_height(c.status_label->text(), screen.x - 2 * p, m.status_font);
    c.status_label->set_anchors(0, 0, 1, 0);
    c.status_label->set_offsets(p, p / 2, -p, p / 2 + status_height);
    top_ = p + status_height;
    c.menu_button->set_anchors(0, 0, 0, 0);
    c.menu_button->set_offsets(p, top_, p + b.x, top_ + b.y);
    c.confirm_button->set_anchors(1, 1, 1, 1);
    c.confirm_button->set_offsets(-b.x - p, -b.y - p, -p, -p);
    c.clear_button->set_anchors(0, 1, 0, 1);
    c.clear_button->set_offsets(p, -b.y - p, p + b.x, -p);

    // A phone in portrait has the stats in a row along the top and the help line above the
    // bottom buttons, leaving the middle to the board; a wide screen has them at the sides.
    c.stats->set_vertical(!portrait);
    _place_stats();
    c.info_label->set_autowrap(true);
    c.info_label->set_anchors(0, 1, 1, 1);
    c.info_label->set_horizontal_alignment(HorizontalAlignment::CENTER);
    c.info_label->set_vertical_alignment(VerticalAlignment::BOTTOM);
    if (portrait) {
        const double help_height = wrapped_height(c.info_label->text(), screen.x - 2 * p, m.help_font);
        c.info_label->set_offsets(p, -b.y - 2 * p - help_height, -p, -b.y - 2 * p);
        help_top_ = screen.y - b.y - 2 * p - help_height;
    } else {
        // The help line wraps in the band between the clear and confirm buttons, clear of both,
        // and rises above their top when it needs more lines than they are high.
        const double band = p + b.x + p;
        const double help_height =
            std::max(b.y, wrapped_height(c.info_label->text(), screen.x - 2 * band, m.help_font));
        c.info_label->set_offsets(band, -help_height - p, -band, -p);
        help_top_ = screen.y - help_height - p;
    }
    _place_editor_column(portrait);
    // The level-complete panel stands beside the solved board (below it on a tall screen).
    if (!portrait) c.complete_area->set_anchors(0, 0, COMPLETE_AREA_SHARE, 1);
    else c.complete_area->set_anchors(0, 1 - COMPLETE_AREA_SHARE, 1, 1);

    for (Button* button : {c.continue_button, c.settings_button, c.restart_button, c.quit_button,
                           c.next_level_button, c.replay_button, c.main_menu_button, c.back_button,
                           c.theme_toggle_button}) {
        button->set_custom_minimum_size(m.panel_button);
    }
    c.auto_count_toggle->set_custom_minimum_size(m.auto_count_toggle);
    c.auto_count_toggle->add_theme_font_size_override("font_size", m.toggle_font);
    c.music_slider->set_custom_minimum_size(m.slider);
    c.sfx_slider->set_custom_minimum_size(m.slider);
    _fit_panels();
}

// Placed from the size the stats take now: the auto-count line widens them.
void PlayScreenUi::_place_stats() {
    Controls& c = *controls_;
    c.stats->set_size(c.stats->get_combined_minimum_size());
    const double screen_width = Screen::current().size().x;
    c.stats->set_position({screen_width - c.stats->size().x - metrics_.edge_margin, top_});
}

// The editor's buttons in as few columns as the room allows: rows across the top of a tall
// screen, a column (two when one is too tall) at the left of a wide one.
void PlayScreenUi::_place_editor_column(bool portrait) {
    Controls& c = *controls_;
    _style_editor_column();
    const Vec2 screen = Screen::current().size();
    const double p = metrics_.edge_margin;
    const Vec2 button = metrics_.auto_count_button;
    const int count = std::max(1, static_cast<int>(c.editor_column->children().size()));
    int columns = 1;
    if (portrait) {
        columns = std::max(1, static_cast<int>((screen.x - 2 * p + EDITOR_BUTTON_GAP) / (button.x + EDITOR_BUTTON_GAP)));
    } else {
        const double room = std::max(button.y, help_top_ - p - top_);
        const int rows = std::max(1, static_cast<int>((room + EDITOR_BUTTON_GAP) / (button.y + EDITOR_BUTTON_GAP)));
        columns = (count + rows - 1) / rows;
    }
    c.editor_column->set_columns(std::min(columns, count));
    c.editor_column->set_position({p, top_});
    c.editor_column->set_size(c.editor_column->get_combined_minimum_size());
}

Rect2 PlayScreenUi::free_area() const {
    const Controls& c = *controls_;
    const Vec2 screen = Screen::current().size();
    const double p = metrics_.edge_margin;
    const Vec2 b = metrics_.main_button;
    const Vec2 stats = c.stats->is_visible() ? c.stats->get_combined_minimum_size() : Vec2{};
    const bool editor = c.editor_column->is_visible();
    const Vec2 column = editor ? c.editor_column->get_combined_minimum_size() : Vec2{};
    const double left_column = std::max(b.x, column.x);
    if (screen.y > screen.x) {
        // In editor mode the buttons stand in rows across the top, where the stats would be.
        const double top = top_ + (editor ? column.y : std::max(b.y, stats.y)) + p;
        return {{p, top}, {screen.x - 2 * p, std::max(0.0, help_top_ - p - top)}};
    }
    const double left = p + left_column + p;
    const double right = screen.x - p - std::max(b.x, stats.x) - p;
    const double bottom = help_top_ - p;
    return {{left, top_}, {std::max(0.0, right - left), std::max(0.0, bottom - top_)}};
}

void PlayScreenUi::_apply_theme_styling_colors_only() {
    if (!AppTheme::instance()) return;  // nothing to style with before the program made its theme
    const AppTheme& theme = *AppTheme::instance();
    Controls& c = *controls_;
    // Fonts follow the scaler as it is now; sizes and places stay as the layout made them.
    const PlayScreenMetrics m = current_metrics();
    c.background->set_color(theme.COLOR_BG_DARK());
    for (Button* button : {c.menu_button, c.confirm_button, c.clear_button, c.solve_step_button}) {
        theme.style_button(*button, m.base_font);
    }
    theme.style_button(*c.auto_count_button, m.auto_count_font);
    _style_editor_column();
    for (Button* button : {c.continue_button, c.settings_button, c.restart_button, c.quit_button,
                           c.next_level_button, c.replay_button, c.main_menu_button, c.back_button,
                           c.theme_toggle_button}) {
        style_inset_button(theme, *button, m.menu_font);
    }
    for (PanelContainer* panel : {c.menu_panel, c.settings_panel, c.remaining_panel, c.mistakes_panel}) {
        panel->add_theme_stylebox_override("panel", padded(theme.create_panel_style()));
    }
    StyleBoxFlat complete;
    complete.bg_color = theme.COLOR_BG_MEDIUM();
    complete.border_color = theme.COLOR_ACCENT_SECONDARY();
    complete.set_border_width_all(4);
    complete.set_corner_radius_all(30);
    c.complete_panel->add_theme_stylebox_override("panel", padded(complete));

    theme.style_label(*c.remaining_title, m.stat_title_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.remaining_label, m.stat_number_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.auto_count_label, m.stat_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.mistakes_title, m.stat_title_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.thinking_label, m.stat_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.mistakes_label, m.stat_number_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*c.time_label, m.label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*c.mistakes_display_label, m.label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*c.complete_title, m.complete_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.level_info_label, m.level_info_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.settings_title, m.settings_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*c.music_label, m.settings_label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*c.sfx_label, m.settings_label_font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*c.music_value_label, m.settings_label_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.sfx_value_label, m.settings_label_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.status_label, m.status_font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*c.info_label, m.help_font, theme.COLOR_TEXT_SECONDARY());
    description_->set_font_color(theme.COLOR_TEXT_MUTED());

    const Color dim = theme.COLOR_BG_MEDIUM().with_alpha(0.95);
    c.menu_background->modulate = dim;
    c.settings_background->modulate = dim;
    // The switch looks like the buttons beside it, at its own font size.
    style_inset_button(theme, *c.auto_count_toggle, metrics_.toggle_font);
    c.auto_count_toggle->add_theme_color_override("font_color", theme.COLOR_TEXT_PRIMARY());
    // The default knob is near white: on the light panel it would vanish.
    for (HSlider* slider : {c.music_slider, c.sfx_slider}) {
        slider->add_theme_color_override("grabber_color", theme.COLOR_ACCENT_PRIMARY());
    }
    // The clipboard error dialog wears the theme too, at its own font sizes.
    c.clipboard_error->add_theme_stylebox_override("panel", padded(theme.create_panel_style()));
    c.clipboard_error->add_theme_color_override("title_color", theme.COLOR_ACCENT_PRIMARY());
    c.clipboard_error->text_label()->add_theme_color_override("font_color", theme.COLOR_TEXT_PRIMARY());
    style_inset_button(theme, *c.clipboard_error->ok_button(), m.menu_font);  // in the dialog's units
    c.complete_background->modulate = COMPLETE_BACKDROP;
    _update_settings_theme_button();
    _fit_panels();
    _place_stats();  // their fonts decide their width
}

// Every button of the editor column, the mobile ones included, at the layout's size and look.
void PlayScreenUi::_style_editor_column() {
    const AppTheme* theme = AppTheme::instance();
    for (const auto& child : controls_->editor_column->children()) {
        auto* button = dynamic_cast<Button*>(child.get());
        if (!button) continue;
        button->set_custom_minimum_size(metrics_.auto_count_button);
        if (theme) theme->style_button(*button, metrics_.auto_count_font);
    }
}

void PlayScreenUi::_fit_panels() {
    Controls& c = *controls_;
    // The completion's area beside (or below) the board grows to hold its panel.
    const Vec2 screen = Screen::current().size();
    const Vec2 needed = c.complete_panel->get_combined_minimum_size() + Vec2{2, 2} * metrics_.edge_margin;
    if (screen.y > screen.x) {
        c.complete_area->set_offsets(0, -std::max(0.0, needed.y - COMPLETE_AREA_SHARE * screen.y), 0, 0);
    } else {
        c.complete_area->set_offsets(0, 0, std::max(0.0, needed.x - COMPLETE_AREA_SHARE * screen.x), 0);
    }
}

// ---- Texts -------------------------------------------------------------------------------------------

// Both lines decide how much room the controls around the board take.
void PlayScreenUi::set_status(const std::string& text) {
    controls_->status_label->set_text(text);
    _apply_layout();
}
void PlayScreenUi::set_info(const std::string& text) {
    controls_->info_label->set_text(text);
    _apply_layout();
}

void PlayScreenUi::set_remaining(int count, bool shown) {
    controls_->remaining_label->set_text(std::to_string(count));
    controls_->stats->set_visible(shown);
}

void PlayScreenUi::set_mistakes(int count) { controls_->mistakes_label->set_text(std::to_string(count)); }

void PlayScreenUi::set_auto_count(bool on) {
    controls_->auto_count_button->set_text(PlayTexts::auto_count_button(on));
    controls_->auto_count_toggle->set_pressed_no_signal(on);
    controls_->auto_count_label->set_visible(on);
    _place_stats();
}

void PlayScreenUi::set_thinking(bool shown) {
    if (controls_->thinking_label->is_visible() == shown) return;
    controls_->thinking_label->set_visible(shown);
    _place_stats();
}
bool PlayScreenUi::thinking_shown() const { return controls_->thinking_label->is_visible_in_tree(); }

void PlayScreenUi::set_level_info(const std::string& text) { controls_->level_info_label->set_text(text); }

void PlayScreenUi::add_mobile_buttons() {
    GridContainer& column = *controls_->editor_column;
    if (column.find_child("RevealButton")) return;
    for (auto [name, text, signal] : {std::tuple{"RevealButton", "Reveal Marks", &confirm_pressed},
                                      {"ClearButton", "Clear Marks", &clear_pressed}}) {
        make_button(column, name, text)->pressed.connect(*this, [signal = signal] { signal->emit(); });
    }
    _apply_layout();
}

void PlayScreenUi::apply_mode(bool editor, bool action_buttons_shown) {
    Controls& c = *controls_;
    c.menu_button->set_visible(!editor);
    c.confirm_button->set_visible(!editor && action_buttons_shown);
    c.clear_button->set_visible(!editor && action_buttons_shown);
    c.solve_step_button->hide();
    c.stats->set_visible(!editor);
    c.auto_count_button->hide();
    c.editor_column->set_visible(editor);
    _apply_layout();
}

// ---- Action buttons --------------------------------------------------------------------------------

void PlayScreenUi::show_action_buttons_with_animation() {
    Controls& c = *controls_;
    for (auto* tween : {&c.confirm_tween, &c.clear_tween}) {
        if (*tween) (*tween)->kill();
    }
    const double half = BUTTON_BOUNCE_DURATION / 2.0;
    for (const auto& pair : {std::pair{c.confirm_button, &c.confirm_tween}, {c.clear_button, &c.clear_tween}}) {
        // Named copies, not a structured binding: some compilers cannot capture those in a lambda.
        auto* const button = pair.first;
        auto* const tween = pair.second;
        centre_pivot(*button);
        button->show();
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
        if (*tween) (*tween)->kill();
    }
    const double half = BUTTON_BOUNCE_DURATION / 2.0;
    for (const auto& pair : {std::pair{c.confirm_button, &c.confirm_tween}, {c.clear_button, &c.clear_tween}}) {
        // Named copies, not a structured binding: some compilers cannot capture those in a lambda.
        auto* const button = pair.first;
        auto* const tween = pair.second;
        centre_pivot(*button);
        *tween = Tween::create(*button);
        (*tween)->tween_property(*button, button->scale, Vec2{0.9, 0.9}, half)
            .set_trans(Transition::SINE)
            .set_ease(Ease::IN);
        (*tween)->tween_property(*button, button->scale, Vec2{1, 1}, half)
            .set_trans(Transition::BACK)
            .set_ease(Ease::IN);
        (*tween)->tween_callback([button = button, still_hidden] {
            if (still_hidden()) button->hide();
        });
    }
}

// ---- Overlays ----------------------------------------------------------------------------------------

void PlayScreenUi::open_pause_menu() {
    controls_->menu_overlay->show();
    _fit_panels();
    _update_board_covered();
}
void PlayScreenUi::close_pause_menu() {
    controls_->menu_overlay->hide();
    _update_board_covered();
}
bool PlayScreenUi::is_pause_menu_open() const { return controls_->menu_overlay->is_visible(); }

void PlayScreenUi::open_settings(double music_volume, double sfx_volume, bool auto_count) {
    Controls& c = *controls_;
    c.music_slider->set_value_no_signal(music_volume);
    c.sfx_slider->set_value_no_signal(sfx_volume);
    c.auto_count_toggle->set_pressed_no_signal(auto_count);
    _update_settings_volume_labels();
    _update_settings_theme_button();
    c.menu_overlay->hide();
    c.settings_overlay->show();
    _fit_panels();
    _update_board_covered();
}

void PlayScreenUi::close_settings_to_menu() {
    controls_->settings_overlay->hide();
    open_pause_menu();
}

void PlayScreenUi::close_settings_to_game() {
    controls_->settings_overlay->hide();
    _update_board_covered();
}

void PlayScreenUi::_update_board_covered() {
    const bool covered = is_pause_menu_open() || is_settings_open();
    if (covered == board_covered_) return;
    board_covered_ = covered;
    board_covered_changed.emit(covered);
}
bool PlayScreenUi::is_settings_open() const { return controls_->settings_overlay->is_visible(); }

void PlayScreenUi::_update_settings_volume_labels() {
    Controls& c = *controls_;
    c.music_value_label->set_text(PlayTexts::volume_percent(c.music_slider->value()));
    c.sfx_value_label->set_text(PlayTexts::volume_percent(c.sfx_slider->value()));
}

void PlayScreenUi::_update_settings_theme_button() {
    const GameSettings* settings = GameSettings::instance();
    controls_->theme_toggle_button->set_text(PlayTexts::theme_button(settings ? settings->theme : ThemeMode::LIGHT));
}

void PlayScreenUi::_on_settings_theme_toggle_pressed() {
    GameSettings* settings = GameSettings::instance();
    if (!settings) return;
    settings->set_theme(settings->theme == ThemeMode::DARK ? ThemeMode::LIGHT : ThemeMode::DARK);
    _update_settings_theme_button();
}

void PlayScreenUi::show_level_complete(const std::string& time_text, const std::string& mistakes_text,
                                       const std::string& next_text) {
    Controls& c = *controls_;
    c.time_label->set_text(time_text);
    c.mistakes_display_label->set_text(mistakes_text);
    c.next_level_button->set_text(next_text);
    c.next_level_button->set_visible(!next_text.empty());
    c.complete_overlay->show();
    _fit_panels();  // the texts and the next button change what the panel holds
    c.complete_overlay->modulate.a = 0.0;
    Tween::create(*c.complete_overlay)
        ->tween_property(*c.complete_overlay, c.complete_overlay->modulate.a, 1.0, COMPLETE_FADE_IN)
        .set_trans(Transition::SINE);
}

void PlayScreenUi::hide_level_complete() { controls_->complete_overlay->hide(); }
bool PlayScreenUi::is_level_complete_open() const { return controls_->complete_overlay->is_visible(); }
bool PlayScreenUi::is_overlay_open() const {
    return is_pause_menu_open() || is_settings_open() || is_level_complete_open();
}

void PlayScreenUi::show_clipboard_error(const std::string& message) { show_load_error("Clipboard Error", message); }

// At least 600 by 400 units, and never wider than the screen holds.
void PlayScreenUi::show_load_error(const std::string& title, const std::string& message) {
    MessageDialog& dialog = *controls_->clipboard_error;
    dialog.set_title(title);
    const double u = metrics_.control_scale;
    const double width = std::min(ERROR_DIALOG_SIZE.x * u, ERROR_DIALOG_SCREEN_SHARE * Screen::current().size().x);
    dialog.set_text(message);
    dialog.add_theme_font_size_override("title_font_size", metrics_.settings_title_font);
    dialog.text_label()->add_theme_font_size_override("font_size", metrics_.help_font);
    dialog.text_label()->set_custom_minimum_size({width - 2 * PANEL_PADDING, 0});
    dialog.ok_button()->set_custom_minimum_size(Vec2{200, PlayScreenMetrics::REFERENCE_BUTTON_HEIGHT} * u);
    dialog.popup_centered({width, ERROR_DIALOG_SIZE.y * u});
}

bool PlayScreenUi::is_clipboard_error_open() const { return controls_->clipboard_error->is_open(); }

// ---- Reading back ---------------------------------------------------------------------------------------

std::string PlayScreenUi::status_text() const { return controls_->status_label->text(); }
std::string PlayScreenUi::info_text() const { return controls_->info_label->text(); }
std::string PlayScreenUi::remaining_text() const { return controls_->remaining_label->text(); }
bool PlayScreenUi::stats_shown() const { return controls_->stats->is_visible(); }
std::string PlayScreenUi::mistakes_text() const { return controls_->mistakes_label->text(); }
std::string PlayScreenUi::auto_count_text() const { return controls_->auto_count_button->text(); }
bool PlayScreenUi::auto_count_shown() const { return controls_->auto_count_label->is_visible_in_tree(); }
std::string PlayScreenUi::level_info_text() const { return controls_->level_info_label->text(); }
std::string PlayScreenUi::time_text() const { return controls_->time_label->text(); }
std::string PlayScreenUi::complete_mistakes_text() const { return controls_->mistakes_display_label->text(); }
std::string PlayScreenUi::next_level_text() const { return controls_->next_level_button->text(); }
bool PlayScreenUi::next_level_shown() const { return controls_->next_level_button->is_visible(); }
std::string PlayScreenUi::clipboard_error_text() const { return controls_->clipboard_error->text(); }
std::string PlayScreenUi::load_error_title() const { return controls_->clipboard_error->title(); }
bool PlayScreenUi::action_buttons_visible() const { return controls_->confirm_button->is_visible(); }
double PlayScreenUi::confirm_button_scale() const { return controls_->confirm_button->scale.x; }
int PlayScreenUi::editor_button_count() const {
    return static_cast<int>(controls_->editor_column->children().size());
}

Control* PlayScreenUi::editor_button(std::string_view name) const {
    return dynamic_cast<Control*>(controls_->editor_column->find_child(name));
}

}  // namespace combrite
