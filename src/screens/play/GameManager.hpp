// The play screen: one level on one board, with marking and reveal, undo and restart, gestures
// and camera, overlays and the solve step. A fresh screen is made for every level, on the
// launch its creator gives it.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Node2D.hpp"
#include "core/NodeHandle.hpp"
#include "core/Signal.hpp"
#include "editor/EditorScreen.hpp"
#include "input/InputEvent.hpp"
#include "model/GameState.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "play/LevelSequence.hpp"
#include "play/PlayCommands.hpp"
#include "play/PlayInput.hpp"
#include "play/RevealAnimator.hpp"
#include "presentation/CameraFit.hpp"
#include "services/DailyStreak.hpp"
#include "shared/LevelLaunch.hpp"

namespace combrite {

class Camera2D;
class Label2D;
class LevelEditor;
class PlayScreenUi;
class AudioPlayer;
class AudioStream;
class HintFeedback;
class HintSearch;
class InfoSentence;
class Timer;

class GameManager : public Node2D, private PlayCommands, private EditorScreen {
public:
    enum class Mode { PLAYER = 0, EDITOR = 1 };

    // What the level-complete overlay's Share button says after a press.
    static constexpr std::string_view RESULT_COPIED_TEXT = "Copied to the clipboard";
    static constexpr std::string_view LINK_COPIED_TEXT = "Link Copied";
    static constexpr std::string_view LEVEL_COPIED_TEXT = "Level Copied";
    static constexpr std::string_view SHARE_FAILED_TEXT = "Nothing to Share";
    static constexpr std::string_view NOT_COPIED_TEXT = "Not Copied";
    static constexpr std::string_view ASSETS_FOLDER = "res://assets/";
    static constexpr const char* CELL_CLICKS_BUS = "CellClicks";
    // Screen pixels between the board and its description.
    static constexpr double LEVEL_DESCRIPTION_GAP = 12.0;
    // Under the board the description takes at most this many lines and this share of the free
    // height; the pause menu holds the whole of a longer one.
    static constexpr std::size_t DESCRIPTION_LINES = 2;
    static constexpr double DESCRIPTION_SHARE = 0.15;
    static constexpr int UI_DESCRIPTION_FONT_SIZE = 28;
    static constexpr std::size_t max_undo_steps = 50;
    // The solved board, its hints faded, is seen for this long before the level-complete overlay.
    static constexpr double COMPLETE_OVERLAY_DELAY = 1.0;
    // A hint still being worked out after this long says so beside the stats.
    static constexpr double THINKING_SIGN_DELAY = 0.3;
    // How long the info line holds a sentence about what just happened.
    static constexpr double SENTENCE_HOLD = 4.0;
    // Seconds the board takes to move aside for the level-complete panel.
    static constexpr double CAMERA_GLIDE = 0.4;
    // Long enough to read a sentence about a failed save.
    static constexpr double SAVE_PROBLEM_HOLD = 8.0;
    static constexpr double LYING_CLUE_HOLD = 12.0;

    static constexpr std::string_view SOUND_CORRECT = "sitarchord.wav";
    static constexpr std::string_view SOUND_WRONG = "fail.wav";
    static constexpr std::string_view SOUND_ERROR = "error.wav";
    static constexpr std::string_view SOUND_COMPLETE = "sitarcomplete.wav";
    using NoteList = std::array<std::string_view, 3>;
    static constexpr NoteList sounds_marked_full{"sitarE.wav", "sitarE.wav", "sitarF.wav"};
    static constexpr NoteList sounds_marked_empty{"sitarF.wav", "sitarG.wav", "sitarCplus.wav"};
    static constexpr NoteList sounds_marked_none{"sitarG.wav", "sitarCplus.wav", "sitarBplus.wav"};

    explicit GameManager(LevelLaunch launch = {}, Mode start_mode = Mode::PLAYER);
    ~GameManager() override;

    const LevelLaunch& launch() const { return launch_; }

    // Configuration of the screen, set before it starts.
    Mode mode = Mode::PLAYER;

    LevelRecord current_level_data;
    double level_start_time = 0.0;
    int mistake_count = 0;
    bool auto_count_mode = false;
    std::deque<GameState> undo_stack;

    // Sent once per completion, after the level-complete overlay is shown.
    Signal<> level_completed;

    HexGrid& board() override { return *board_; }
    Camera2D& camera() override { return *camera_; }
    PlayScreenUi& ui() { return *ui_; }
    Label2D& level_description_label() { return *level_description_label_; }
    PlayInput& input() { return input_; }
    // Editor mode: its clicks, placing, files, clipboard copy and verifier.
    LevelEditor& editor() override { return *editor_; }

    void on_ready() override;
    void on_process(double dt) override;
    // Gestures, keys and camera; sees every event before cells and controls, never consumes it.
    void on_input(InputEvent& event) override;

    void load_level_file(const std::string& path) override;

    // The H key. A step is worked out over frames when it takes long; meanwhile the key does nothing.
    bool is_working_out_hint() const { return hint_search_ != nullptr; }
    const HintFeedback& hint_feedback() const { return *hint_feedback_; }

private:
    // Loading.
    void load_test_level();
    // A level text, with all common load steps.
    void load_level_text(const std::string& text) override;
    // An empty board with these details, with all common load steps.
    void start_blank_level(LevelRecord record) override;
    void play_sound(std::string_view sound, bool use_delay = false);

    // Marking, reveal and mistakes.
    void _on_cell_clicked(HexCell* cell, MouseButton button);
    void _on_column_clicked(HexColumn* column, MouseButton button);
    void _check_and_reveal_marks() override;
    void clear_all_marks();
    void _on_clear_button_pressed() override { clear_all_marks(); }
    // False, and the status line says why, in editor mode.
    bool _marks_are_for_play();
    bool _has_marked_cells() const;
    void _on_auto_count_pressed() override;
    void _set_auto_count_mode(bool on);
    void _update_all_hint_displays();
    void _check_and_fade_completed_hints();
    void _update_remaining_counter() override;
    void _update_mistakes_display();
    void _check_win_condition();
    void hide_all_hint_lines();

    // Undo and restart.
    void save_game_state();
    void undo_last_action() override;
    void _unfade_all_hints();
    void _restart_current_level();

    void _on_solve_step_pressed() override;
    void _on_share_pressed();
    void _copy_to_share(const std::string& text, std::string_view copied, const std::string& log_line);

    // Camera.
    void _zoom_camera(double factor) override;
    void _center_camera();
    // The fit itself, without the frame's wait; nothing for a board without cells.
    std::optional<CameraFit::Result> _compute_camera_fit() const;
    static void _add_free_ring(std::vector<Vec2>& positions);
    // Frames the board at once (the F key, a two-finger double tap, a resize).
    void _apply_camera_fit() override;
    void refit_camera() override { input_.refit_when_free(); }
    // Frames the board in a glide, as the level-complete panel comes up beside it.
    void _glide_camera_to_fit();
    // The description stays out of sight while the view would draw it over the help line.
    void _keep_description_clear_of_help();
    // The camera stands where the last fit put it: the player has not zoomed or panned since.
    bool _camera_still_fitted() const;

    // Overlays.
    void _on_back_pressed() override;
    void _on_menu_button_pressed();
    void _on_menu_settings_pressed();
    void _on_replay_level();
    void _update_action_buttons_visibility();
    void _show_level_complete_screen(double completion_time);
    void _update_level_description() override;
    void _update_info_label();
    void _say_save_problem();
    void _update_ui_visibility();

    // Where the pointer is, and what the board holds under a screen point.
    Vec2 pointer_position() const override;
    HexGrid::Slot slot_at_screen(Vec2 screen) const override;
    void _swipe_mark(HexCell* cell, MarkType mark) override;

    // What the editor and the input ask of the screen.
    bool is_play_mode() const override { return mode == Mode::PLAYER; }
    LevelRecord& level_data() override { return current_level_data; }
    Node& dialog_layer() override;
    void set_status(const std::string& text) override;
    Control* editor_button(std::string_view name) override;
    bool is_editor_mode() const override { return mode == Mode::EDITOR; }
    void set_editor_mode(bool on) override { mode = on ? Mode::EDITOR : Mode::PLAYER; }
    void show_mode() override;

    void _build_scene();
    void _common_load_steps(LevelRecord record);
    void _reset_play_state();
    LevelRecord _shown_record() const;
    void _show_text_error();
    LevelRecord _read_system_clipboard();
    void _handle_player_click(HexCell* cell, MouseButton button);
    void _set_mark(HexCell* cell, MarkType mark, const NoteList& notes);
    void _play_note(const NoteList& notes);
    void _show_wrong_marks_feedback(const std::vector<HexCell*>& cells);
    // The cells come in their reveal order: blue-marked first.
    void _reveal_marked_cells_with_animation(const std::vector<HexCell*>& cells);
    void _after_reveal(int count);
    void _on_screen_resized();
    std::vector<std::string> _description_lines(double width) const;
    double _description_room(double width) const;
    void _place_level_description(const CameraFit::Result& fit);
    std::string level_description_text_;  // unwrapped; the label holds it wrapped
    bool description_cut_ = false;        // the board shows only the start of it
    void _on_board_covered_changed(bool covered);
    // Seconds of play: the time since the load while the board was shown.
    double _level_elapsed() const;
    std::string _record_key() const;
    std::optional<DailyStreak> _daily_streak() const;
    std::string _record_completion(double completion_time, const std::optional<DailyStreak>& streak);
    std::string _share_text(double completion_time, const std::optional<DailyStreak>& streak) const;
    void _connect_controls();
    void _advance_hint_search();
    void _cancel_hint();
    void _say_no_step(const HintSearch& search);
    void _warn_of_lying_clue();

    HexGrid* board_ = nullptr;
    Camera2D* camera_ = nullptr;
    PlayScreenUi* ui_ = nullptr;
    Label2D* level_description_label_ = nullptr;
    AudioPlayer* sound_player_ = nullptr;
    std::map<std::string, std::shared_ptr<AudioStream>, std::less<>> sounds_;
    LevelLaunch launch_;
    PlayInput input_{static_cast<PlayCommands&>(*this)};
    LevelSequence sequence_{*this, launch_};
    std::unique_ptr<LevelEditor> editor_;
    // Whether the confirm and clear buttons are meant to be shown: the last result of the marks rule.
    bool buttons_target_state = false;

    RevealAnimator animator_{*this};
    std::unique_ptr<HintSearch> hint_search_;
    double hint_started_at_ = 0.0;
    std::unique_ptr<InfoSentence> info_sentence_;
    std::unique_ptr<HintFeedback> hint_feedback_;
    bool completion_announced_ = false;
    std::shared_ptr<Timer> complete_overlay_timer_;
    // The solved daily or random level's result, which Share puts before the link; "" for others.
    std::string shared_result_;
    // Since when the pause menu or the settings hide the board; the level's time stands still.
    std::optional<double> clock_paused_since_;
    std::optional<TouchGesture::CameraPlacement> fitted_view_;
    // The text a level read from the system clipboard came from, kept for restarts.
    std::string started_clipboard_text_;
    std::string _level_text() const;
    bool touch_help_ = false;  // the help line is worded for touch
};

}  // namespace combrite
