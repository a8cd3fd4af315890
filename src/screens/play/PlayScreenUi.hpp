// The play screen's controls on the screen layer: menu, help, confirm and clear buttons, stats,
// info and status lines, the editor button column, the pause menu, the in-game settings, the help
// overlay, the level-complete overlay and the clipboard error dialog. It lays them out, styles them (again on every theme
// change), animates the action buttons and reports presses; the play screen decides what they do.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/Signal.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "play/PlayScreenMetrics.hpp"
#include "scene/CanvasLayer.hpp"

namespace combrite {

class ColorRect;
class Control;
class HelpOverlay;
class Label2D;

class PlayScreenUi : public CanvasLayer {
public:
    static constexpr double BUTTON_BOUNCE_DURATION = 0.3;
    static constexpr double BUTTON_BOUNCE_SCALE = 1.1;
    // The error dialog for a text that is no level, in units, within this share of the screen.
    static constexpr Vec2 ERROR_DIALOG_SIZE{600, 400};
    static constexpr double ERROR_DIALOG_SCREEN_SHARE = 0.92;
    // Pixels between the editor's buttons.
    static constexpr double EDITOR_BUTTON_GAP = 10.0;
    // The status line's most lines: a title or author from outside is cut to them.
    static constexpr std::size_t STATUS_LINES = 2;

    PlayScreenUi();
    ~PlayScreenUi() override;

    Signal<> menu_pressed;
    Signal<> confirm_pressed;
    Signal<> clear_pressed;
    Signal<> auto_count_pressed;
    Signal<> solve_step_pressed;
    // The hint and undo buttons: on the screen on touch screens, in the pause menu everywhere.
    Signal<> hint_pressed;
    Signal<> play_undo_pressed;
    Signal<> settings_pressed;
    Signal<> restart_pressed;
    Signal<> quit_pressed;
    Signal<bool> auto_count_toggled;
    Signal<> next_level_pressed;
    Signal<> replay_pressed;
    Signal<> main_menu_pressed;
    Signal<> share_pressed;
    Signal<> clipboard_error_confirmed;
    // The pause menu or the settings began or stopped hiding the board.
    Signal<bool> board_covered_changed;
    // The editor button column.
    Signal<> mode_pressed;
    Signal<> load_pressed;
    Signal<> save_pressed;
    Signal<> load_mini_pressed;
    Signal<> load_test_pressed;
    Signal<> new_pressed;
    Signal<> details_pressed;
    Signal<> undo_pressed;
    Signal<> tool_pressed;
    Signal<> verify_pressed;
    Signal<> copy_pressed;
    Signal<> paste_pressed;

    // Makes every control, lays it out for the screen of this moment and styles it;
    // `description` (the board-space description label) and `background` (the colour behind the
    // board) are styled with the rest.
    void build(Label2D& description, ColorRect& background);
    // Lays every control out again for the screen as the scaler now measures it, and restyles.
    void relayout();
    // The part of the screen the controls leave to the board (and its description), in pixels.
    Rect2 free_area() const;
    // The same, less the level-complete panel's side while it shows: the board stands beside it.
    Rect2 board_area() const;
    // Where the help line's band starts, from the top of the screen, in pixels.
    double help_top() const { return help_top_; }
    int description_font() const { return metrics_.description_font; }

    void set_status(const std::string& text);
    void set_info(const std::string& text);
    void set_remaining(int count, bool shown);
    void set_mistakes(int count);
    void set_auto_count(bool on);
    // The small sign under the stats that a hint is still being worked out.
    void set_thinking(bool shown);
    bool thinking_shown() const;
    void set_level_info(const std::string& title, const std::string& author);
    // The whole description in the pause menu, for a level whose description the board cut;
    // "" for none.
    void set_pause_description(const std::string& text);
    // The two mobile buttons, once, in the editor column.
    void add_mobile_buttons();
    void apply_mode(bool editor, bool action_buttons_shown);

    void show_action_buttons_with_animation();
    // Hides at the end only if `still_hidden` says the buttons are still meant to be hidden.
    void hide_action_buttons_with_animation(std::function<bool()> still_hidden);

    void open_pause_menu();
    void close_pause_menu();
    bool is_pause_menu_open() const;
    void open_settings(double music_volume, double sfx_volume, bool auto_count);
    // The settings' back: the pause menu opens again.
    void close_settings_to_menu();
    // A press beside the settings panel: straight back to the game.
    void close_settings_to_game();
    bool is_settings_open() const;
    // The pause menu, the settings or the help is open: the board is out of play.
    bool is_board_covered() const { return board_covered_; }

    // The level-complete panel's record lines (best time, streak; none when empty); set before it
    // is shown.
    void set_complete_records(const std::string& lines);
    // An empty `next_text` hides the next-level button.
    void show_level_complete(const std::string& time_text, const std::string& mistakes_text,
                             const std::string& next_text);
    void hide_level_complete();
    // The share button's caption, which says what its press did until the overlay shows again.
    void set_share_text(const std::string& text);
    bool is_level_complete_open() const;
    // The pause menu, the settings, the help or the level-complete overlay covers the board.
    bool is_overlay_open() const;

    // The help overlay with every control, one a line.
    void set_help_controls(const std::string& lines);
    void open_help();
    void close_help();
    bool is_help_open() const;
    HelpOverlay& help_overlay() const;

    void show_clipboard_error(const std::string& message);
    // The same dialog for a level that came from elsewhere, under its own title.
    void show_load_error(const std::string& title, const std::string& message);
    bool is_clipboard_error_open() const;
    std::string load_error_title() const;

    // What the controls show, for the screen's own checks and tests.
    std::string status_text() const;
    std::string info_text() const;
    std::string remaining_text() const;
    bool stats_shown() const;
    std::string mistakes_text() const;
    std::string auto_count_text() const;
    // The stats say auto-count is on.
    bool auto_count_shown() const;
    std::string level_info_text() const;
    std::string pause_description_text() const;
    std::string time_text() const;
    std::string complete_mistakes_text() const;
    std::string complete_record_text() const;
    std::string next_level_text() const;
    bool next_level_shown() const;
    std::string clipboard_error_text() const;
    bool action_buttons_visible() const;
    double confirm_button_scale() const;
    int editor_button_count() const;
    // A button of the editor column by name, for presses in tests; nullptr when there is none.
    Control* editor_button(std::string_view name) const;

private:
    struct Controls;
    void _connect();
    void _apply_layout();
    void _place_stats();
    void _apply_theme_styling_colors_only();
    void _fit_panels();
    void _style_editor_column();
    void _place_editor_column(bool portrait);
    void _update_board_covered();

    std::unique_ptr<Controls> controls_;
    PlayScreenMetrics metrics_;  // the layout's, made once at start-up
    Label2D* description_ = nullptr;
    double top_ = 0;       // where the controls below the status line start
    double stats_top_ = 0; // where the stats start: beside the menu and help buttons, or under them
    double help_top_ = 0;  // where the help line starts
    bool touch_buttons_ = false;  // hint and undo on the screen (a touch screen)
    bool board_covered_ = false;
};

}  // namespace combrite
