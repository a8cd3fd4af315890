// The play screen's start-up, loading, marking, reveal, undo, restart and solve step.
#include "play/GameManager.hpp"

#include <algorithm>

#include "analysis/HintSearch.hpp"
#include "anim/Timer.hpp"
#include "anim/Tween.hpp"
#include "audio/AudioPlayer.hpp"
#include "audio/AudioServer.hpp"
#include "base/CalendarDate.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "core/Clipboard.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "editor/LevelEditor.hpp"
#include "gui/Button.hpp"
#include "gui/ColorRect.hpp"
#include "gui/GuiInput.hpp"
#include "gui/CutLabel.hpp"
#include "gui/Label.hpp"
#include "io/FileSystem.hpp"
#include "loop/Clock.hpp"
#include "loop/LoopState.hpp"
#include "math/Random.hpp"
#include "model/ShowInfo.hpp"
#include "play/CellEffects.hpp"
#include "play/HintFeedback.hpp"
#include "play/HintWording.hpp"
#include "play/InfoSentence.hpp"
#include "play/PlayRules.hpp"
#include "play/PlayScreenUi.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/MarkerNumberLayout.hpp"
#include "presentation/PlayTexts.hpp"
#include "presentation/UIScaler.hpp"
#include "scene/Camera2D.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/Label2D.hpp"
#include "scene/InputRouter.hpp"
#include "scene/Viewport.hpp"
#include "services/DailyStreak.hpp"
#include "services/GameSettings.hpp"
#include "services/LevelLink.hpp"
#include "services/LevelRecords.hpp"
#include "services/SaveDocument.hpp"
#include "shared/ProgressRecord.hpp"
#include "solver/HexSolver.hpp"

namespace combrite {

namespace {
const char* mark_name(MarkType mark) {
    switch (mark) {
        case MarkType::MARKED_FULL: return "MARKED_FULL";
        case MarkType::MARKED_EMPTY: return "MARKED_EMPTY";
        case MarkType::NONE: break;
    }
    return "NONE";
}

const char* button_name(MouseButton button) {
    switch (button) {
        case MouseButton::LEFT: return "LEFT";
        case MouseButton::RIGHT: return "RIGHT";
        case MouseButton::MIDDLE: return "MIDDLE";
        case MouseButton::WHEEL_UP: return "WHEEL_UP";
        case MouseButton::WHEEL_DOWN: return "WHEEL_DOWN";
    }
    return "?";
}

// F1, and "?" however the keyboard reports it.
bool is_help_key(const InputEvent& event) {
    const KeyEvent* key = event.get<KeyEvent>();
    if (!key || !key->pressed || key->echo) return false;
    return key->key == Key::F1 || key->key == Key::QUESTION || (key->key == Key::SLASH && key->modifiers.shift);
}

bool is_back_request(const InputEvent& event) {
    if (event.is<BackRequestEvent>()) return true;
    const KeyEvent* key = event.get<KeyEvent>();
    return key && key->key == Key::ESCAPE;
}

std::string coord_text(Vec2i c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }
}  // namespace

GameManager::GameManager(LevelLaunch launch, Mode start_mode)
    : Node2D("GameManager"),
      mode(start_mode),
      launch_(std::move(launch)),
      editor_(std::make_unique<LevelEditor>(static_cast<EditorScreen&>(*this))) {}
GameManager::~GameManager() = default;

// ---- Start-up ----------------------------------------------------------------------------------

void GameManager::on_ready() {
    if (!AudioServer::current().has_bus(CELL_CLICKS_BUS)) {
        AudioServer::current().add_bus(CELL_CLICKS_BUS, EchoEffect::Params{});
    }
    _build_scene();
    input_.listen_to(*board_, *this);  // first: a press on a cell may start a swipe before it marks
    board_->cell_clicked.connect(*this, [this](HexCell* c, MouseButton b) { _on_cell_clicked(c, b); });
    board_->column_clicked.connect(*this, [this](HexColumn* c, MouseButton b) { _on_column_clicked(c, b); });
    _connect_controls();
    const GameSettings* settings = tree()->find_service<GameSettings>();
    if (settings && mode == Mode::PLAYER) auto_count_mode = settings->auto_count;
    if (UIScaler* scaler = tree()->find_service<UIScaler>()) {
        // Announced once the scaler has the new size: the layout takes the sizes of that moment.
        scaler->dimensions_changed.connect(*this, [this] { _on_screen_resized(); });
    }
    load_test_level();
    // Shown from the frame after the build, with the camera on the board: the build and the first
    // drawing of a large board fall in different frames, and no frame shows it unfitted.
    visible = false;
    Timer::next_frame(*this, [this] { visible = true; });
    _update_info_label();
    SaveDocument::problem_changed().connect(*this, [this] { _say_save_problem(); });
    _say_save_problem();  // a save that failed on the screen before
    _update_remaining_counter();
    ui_->set_auto_count(auto_count_mode);
    _update_mistakes_display();
    _update_action_buttons_visibility();
}

void GameManager::_build_scene() {
    auto* background_layer = add_child(std::make_unique<CanvasLayer>("BackgroundLayer", -1));
    auto* background = background_layer->add_child(std::make_unique<ColorRect>("BackgroundGradient"));
    background->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
    background->set_mouse_filter(Control::MouseFilter::IGNORE);
    auto camera = std::make_unique<Camera2D>("Camera2D");
    camera_ = add_child(std::move(camera));
    camera_->make_current();
    auto board = std::make_unique<HexGrid>();
    CellEffects::install_drawn_items(*board, tree()->find_service<AppTheme>());
    board_ = add_child(std::move(board));
    auto label = std::make_unique<Label2D>("LevelDescription");
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::TOP);
    label->set_box({{0, 0}, {1, 0}});  // sized with the camera fit
    label->visible = false;
    level_description_label_ = board_->add_child(std::move(label));
    auto player = std::make_unique<AudioPlayer>("SoundPlayer");
    sound_player_ = add_child(std::move(player));
    auto ui = std::make_unique<PlayScreenUi>();
    ui_ = add_child(std::move(ui));
    ui_->build(*level_description_label_, *background);
    info_sentence_ = std::make_unique<InfoSentence>(*this, *ui_);
    hint_feedback_ = std::make_unique<HintFeedback>(*board_, *info_sentence_);
}

void GameManager::_cancel_hint() {
    hint_search_.reset();
    ui_->set_thinking(false);
    if (hint_feedback_) hint_feedback_->clear();
}

void GameManager::_connect_controls() {
    ui_->confirm_pressed.connect(*this, [this] {
        if (_marks_are_for_play()) _check_and_reveal_marks();
    });
    ui_->clear_pressed.connect(*this, [this] {
        if (_marks_are_for_play()) _on_clear_button_pressed();
    });
    ui_->auto_count_pressed.connect(*this, [this] { _on_auto_count_pressed(); });
    ui_->solve_step_pressed.connect(*this, [this] { _on_solve_step_pressed(); });
    ui_->hint_pressed.connect(*this, [this] { _on_solve_step_pressed(); });
    ui_->play_undo_pressed.connect(*this, [this] { undo_last_action(); });
    ui_->menu_pressed.connect(*this, [this] { _on_menu_button_pressed(); });
    ui_->settings_pressed.connect(*this, [this] { _on_menu_settings_pressed(); });
    ui_->restart_pressed.connect(*this, [this] { _restart_current_level(); });
    ui_->replay_pressed.connect(*this, [this] { _on_replay_level(); });
    ui_->auto_count_toggled.connect(*this, [this](bool on) { _set_auto_count_mode(on); });
    ui_->next_level_pressed.connect(*this, [this] { sequence_._on_next_level(); });
    ui_->main_menu_pressed.connect(*this, [this] { sequence_._on_return_to_main_menu(); });
    ui_->share_pressed.connect(*this, [this] { _on_share_pressed(); });
    ui_->quit_pressed.connect(*this, [this] { sequence_._on_return_to_main_menu(); });
    // A post's broken level goes back to the board it came from; anything else to the menu's top.
    ui_->clipboard_error_confirmed.connect(*this, [this] {
        if (launch_.is_level_pack) sequence_._on_return_to_main_menu();
        else sequence_._return_to_menu();
    });
    ui_->mode_pressed.connect(*this, [this] { editor_->toggle_mode(); });
    ui_->load_pressed.connect(*this, [this] { editor_->_on_load_button_pressed(); });
    ui_->save_pressed.connect(*this, [this] { editor_->_on_save_button_pressed(); });
    ui_->load_mini_pressed.connect(*this, [this] { editor_->load_shipped(LevelEditor::MINI_LEVEL_PATH); });
    ui_->load_test_pressed.connect(*this, [this] { editor_->load_shipped(LevelEditor::TEST_LEVEL_PATH); });
    ui_->new_pressed.connect(*this, [this] { editor_->new_level(); });
    ui_->details_pressed.connect(*this, [this] { editor_->open_details_form(); });
    ui_->undo_pressed.connect(*this, [this] { editor_->undo(); });
    ui_->tool_pressed.connect(*this, [this] { editor_->next_tool(); });
    ui_->verify_pressed.connect(*this, [this] { editor_->verify_level(); });
    ui_->copy_pressed.connect(*this, [this] { editor_->copy_level_to_clipboard(); });
    ui_->paste_pressed.connect(*this, [this] { editor_->paste_level_from_clipboard(); });
    ui_->board_covered_changed.connect(*this, [this](bool covered) { _on_board_covered_changed(covered); });
}

void GameManager::on_process(double dt) {
    if (animator_.advance(dt) && tree()) tree()->service<LoopState>().request_frame();
    _keep_description_clear_of_help();
    if (!hint_search_) return;
    if (mode != Mode::PLAYER) {
        _cancel_hint();  // the editor may change the board under it
        return;
    }
    _advance_hint_search();
    if (!hint_search_) return;
    // The next slice must not wait for input: an idle loop would sleep until the pointer moves.
    if (tree()) tree()->service<LoopState>().request_frame();
    ui_->set_thinking(tree()->service<Clock>().now() - hint_started_at_ >= THINKING_SIGN_DELAY);
}

void GameManager::on_input(InputEvent& event) {
    // An open dialog (the clipboard error) takes the keys and the pointer for itself.
    if (tree() && GuiInput::has_modal(*tree())) return;
    // Enter presses the button the keyboard moved to, instead of confirming the marks.
    const auto* key = event.get<KeyEvent>();
    if (key && (key->key == Key::ENTER || key->key == Key::KP_ENTER) && tree()) {
        const auto* button = dynamic_cast<const Button*>(tree()->service<GuiInput>().focused());
        if (button && button->is_visible_in_tree()) return;
    }
    if (event.is<TouchEvent>() && !touch_help_) _update_info_label();  // the first touch
    if (is_help_key(event)) {
        if (ui_->is_help_open()) ui_->close_help();
        else ui_->open_help();
        return;
    }
    // Under an overlay, and once the level is solved, the board takes nothing; only the back
    // request walks the overlays.
    const bool solved = mode == Mode::PLAYER && completion_announced_;
    if ((ui_->is_overlay_open() || solved) && !is_back_request(event)) {
        input_.clear_hover();
        return;
    }
    input_.handle(event);
    if (event.is<BackRequestEvent>()) event.handled = true;
}

// ---- Loading ---------------------------------------------------------------------------------

void GameManager::load_test_level() {
    if (launch_.load_from_clipboard) {
        LevelRecord record;
        if (!launch_.clipboard_content.empty()) {
            Log::info("Loading level from text, length: " + std::to_string(launch_.clipboard_content.size()));
            // The whole text, to compare what one code makes on two devices.
            if (!launch_.random_code.empty()) Log::debug("Random level " + launch_.random_code + ":\n" + launch_.clipboard_content);
            record = LevelLoader::parse_level(launch_.clipboard_content, *board_);
        } else {
            record = _read_system_clipboard();
        }
        if (record.empty()) {
            _show_text_error();
            return;
        }
        _common_load_steps(std::move(record));
    } else {
        const std::string path = launch_.level_path();
        load_level_file(path);
        // A file the player named themselves says why it failed; the shipped ones stay quiet.
        if (launch_.standalone && current_level_data.empty()) {
            ui_->show_load_error(std::string(PlayTexts::FILE_ERROR_TITLE),
                                 PlayTexts::file_error_message(path, LevelLoader::file_refusal(path)));
            return;
        }
        if (ProgressRecord::is_vault_reference(launch_.selected_level_file)) ProgressRecord::_mark_vault_level_as_skipped(launch_.selected_level_file);
    }
    _update_info_label();
    _update_ui_visibility();
}

void GameManager::load_level_file(const std::string& path) {
    animator_.stop();  // nothing of the old board may act on the new one
    _common_load_steps(LevelLoader::load_level(path, *board_));
}

void GameManager::load_level_text(const std::string& text) {
    animator_.stop();
    _common_load_steps(LevelLoader::parse_level(text, *board_));
}

void GameManager::start_blank_level(LevelRecord record) {
    animator_.stop();
    board_->clear();
    _common_load_steps(std::move(record));
}

void GameManager::_common_load_steps(LevelRecord record) {
    current_level_data = std::move(record);
    _center_camera();
    _reset_play_state();
    ui_->set_status(PlayTexts::status_line(mode == Mode::EDITOR, _shown_record()));
    _update_level_description();
    _update_remaining_counter();
    _update_all_hint_displays();
    if (mode == Mode::EDITOR) editor_->show_hidden_contents();
    else _warn_of_lying_clue();
    editor_->_on_level_loaded();
}

// A level whose stored togetherness its cells contradict is broken: said before any time is spent.
void GameManager::_warn_of_lying_clue() {
    const Hint* hint = LevelLoader::contradicting_hint(*board_);
    if (!hint) return;
    const bool together = hint->_togetherness_state == TogethernessState::CONSECUTIVE;
    hint_feedback_->point_at(*hint, PlayTexts::lying_clue(HintWording::number_text(*hint), together), LYING_CLUE_HOLD);
}

// A pack's level carries its place in the pack beside its title: "Rings (2/3)".
LevelRecord GameManager::_shown_record() const {
    LevelRecord shown = current_level_data;
    if (launch_.is_level_pack && launch_.pack_total_count > 1 && !shown.empty()) {
        shown["title"] = PlayTexts::title_of(shown) + " (" + std::to_string(launch_.pack_current_index + 1) + "/" +
                         std::to_string(launch_.pack_total_count) + ")";
    }
    return shown;
}

// What every load and restart resets: undo, hint lines and fades, time and mistakes.
void GameManager::_reset_play_state() {
    _cancel_hint();  // its cells are gone with the old board
    undo_stack.clear();
    hide_all_hint_lines();
    _unfade_all_hints();
    level_start_time = tree()->service<Clock>().now();
    clock_paused_since_.reset();
    if (ui_->is_board_covered()) clock_paused_since_ = level_start_time;
    mistake_count = 0;
    completion_announced_ = false;
    if (complete_overlay_timer_) complete_overlay_timer_->stop();
    _update_mistakes_display();
}

// Read once and kept: the error dialog and every restart use this text.
LevelRecord GameManager::_read_system_clipboard() {
    started_clipboard_text_ = Clipboard::current().get_text();
    if (started_clipboard_text_.empty()) {
        Log::error("Clipboard is empty");
        return {};
    }
    Log::info("Loading level from clipboard, content length: " + std::to_string(started_clipboard_text_.size()));
    return LevelLoader::parse_level(started_clipboard_text_, *board_);
}

// A post's level is named as the post's; any other text is the clipboard's.
void GameManager::_show_text_error() {
    if (launch_.is_level_pack) {
        ui_->show_load_error(std::string(PlayTexts::POST_ERROR_TITLE),
                             PlayTexts::post_error_message(LevelLoader::refusal(launch_.clipboard_content),
                                                           launch_.clipboard_content));
        return;
    }
    const std::string& text = launch_.clipboard_content.empty() ? started_clipboard_text_ : launch_.clipboard_content;
    ui_->show_clipboard_error(PlayTexts::clipboard_error_message(text));
}

void GameManager::play_sound(std::string_view sound, bool use_delay) {
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) {
        const std::string path = std::string(ASSETS_FOLDER) + std::string(sound);
        it = sounds_.emplace(std::string(sound), AudioServer::current().load(path)).first;
    }
    sound_player_->stop();
    sound_player_->set_stream(it->second);
    sound_player_->set_bus(use_delay ? CELL_CLICKS_BUS : AudioServer::MASTER);
    const GameSettings* settings = tree()->find_service<GameSettings>();
    sound_player_->set_volume_db(settings ? settings->get_sfx_volume_db() : 0.0);
    sound_player_->play();
}

// ---- Marking ---------------------------------------------------------------------------------

void GameManager::_on_cell_clicked(HexCell* cell, MouseButton button) {
    Log::debug(std::string("Cell clicked: ") + button_name(button) + " at " + coord_text(cell->coord));
    if (mode == Mode::PLAYER) _handle_player_click(cell, button);
    else editor_->_handle_editor_click(cell, button, input_.pointer_modifiers());
}

void GameManager::_handle_player_click(HexCell* cell, MouseButton button) {
    if (cell->revealed) {
        if (button == MouseButton::LEFT && cell->cell_type == CellType::FULL && cell->show_info > ShowInfo::NO_NUMBER) {
            CellEffects::toggle_flower(cell);
        }
        return;
    }
    if (!PlayRules::marks_with(button)) return;
    save_game_state();
    const MarkType mark = PlayRules::next_mark(cell->mark_type, button);
    // The note comes from the list of the mark being entered.
    const NoteList& notes = mark == MarkType::MARKED_FULL    ? sounds_marked_full
                            : mark == MarkType::MARKED_EMPTY ? sounds_marked_empty
                                                             : sounds_marked_none;
    _set_mark(cell, mark, notes);
}

void GameManager::_set_mark(HexCell* cell, MarkType mark, const NoteList& notes) {
    _play_note(notes);
    cell->mark_type = mark;
    cell->update_display();
    Log::debug(std::string("Cell marked: ") + mark_name(mark));
    if (mark != MarkType::NONE) CellEffects::play_mark_animation(cell);
    _update_action_buttons_visibility();
}

void GameManager::_play_note(const NoteList& notes) {
    play_sound(notes[static_cast<std::size_t>(tree()->service<Random>().randi_range(0, 2))], true);
}

void GameManager::_on_column_clicked(HexColumn* column, MouseButton button) {
    if (mode == Mode::EDITOR) editor_->_on_column_clicked(column, button, input_.pointer_modifiers());
    else if (button == MouseButton::LEFT) CellEffects::toggle_hint_line(column);
}

// In the editor the marks show the hidden cells' contents: confirming them would reveal the whole
// level past undo, clearing them would hide what the maker placed.
bool GameManager::_marks_are_for_play() {
    if (mode == Mode::PLAYER) return true;
    ui_->set_status("Mode: EDITOR | Reveal Marks and Clear Marks are for play: here the marks show what the cells hold");
    return false;
}

bool GameManager::_has_marked_cells() const { return PlayRules::has_marked_cells(*board_); }

void GameManager::_check_and_reveal_marks() {
    // Cells already popping are on their way to being revealed: no second reveal of them.
    const PlayRules::Confirmation found =
        PlayRules::confirm(*board_, [this](const HexCell* c) { return animator_.is_popping(c); });
    switch (found.verdict) {
        case PlayRules::Confirmation::Verdict::NOTHING_MARKED: Log::info("No cells marked!"); break;
        case PlayRules::Confirmation::Verdict::ALL_RIGHT:
            play_sound(SOUND_CORRECT);
            _reveal_marked_cells_with_animation(found.cells);
            break;
        case PlayRules::Confirmation::Verdict::SOME_WRONG:
            Log::info("Some marks are incorrect!");
            _show_wrong_marks_feedback(found.cells);
            break;
    }
}

void GameManager::_show_wrong_marks_feedback(const std::vector<HexCell*>& cells) {
    Log::info("Wrong marks detected. Try again!");
    ++mistake_count;
    _update_mistakes_display();
    info_sentence_->say(std::string(PlayTexts::WRONG_CONFIRM), SENTENCE_HOLD);
    play_sound(SOUND_WRONG);
    for (HexCell* cell : cells) animator_.shake(cell);
}

void GameManager::_reveal_marked_cells_with_animation(const std::vector<HexCell*>& cells) {
    animator_.reveal(cells, [this](int n) { _after_reveal(n); });
}

void GameManager::_after_reveal(int count) {
    Log::info("All marks correct! Revealed " + std::to_string(count) + " cells.");
    _update_remaining_counter();
    if (auto_count_mode) _update_all_hint_displays();
    _check_and_fade_completed_hints();
    _update_action_buttons_visibility();
    _check_win_condition();
}

void GameManager::clear_all_marks() {
    for (HexCell* cell : board_->cells) {
        if (cell->revealed || cell->mark_type == MarkType::NONE) continue;
        cell->mark_type = MarkType::NONE;
        cell->update_display();
    }
    _update_action_buttons_visibility();
}

void GameManager::_on_auto_count_pressed() { _set_auto_count_mode(!auto_count_mode); }

// Shown in the stats while on, and kept as a setting for the levels after this one.
void GameManager::_set_auto_count_mode(bool on) {
    auto_count_mode = on;
    ui_->set_auto_count(auto_count_mode);
    if (GameSettings* settings = tree()->find_service<GameSettings>()) settings->set_auto_count(on);
    _update_all_hint_displays();
}

void GameManager::_update_all_hint_displays() {
    for (HexCell* cell : board_->cells) {
        if (cell->hint) cell->hint->use_auto_count = auto_count_mode;
    }
    for (HexColumn* column : board_->columns) {
        if (column->hint) column->hint->use_auto_count = auto_count_mode;
    }
    for (HexCell* cell : board_->cells) {
        if (cell->revealed && cell->show_info > ShowInfo::NO_NUMBER) cell->update_display();
    }
    for (HexColumn* column : board_->columns) {
        if (column->show_info > ShowInfo::NO_NUMBER) column->update_display();
    }
    MarkerNumberLayout::arrange(*board_);  // the numbers' widths change with their texts
}

void GameManager::_check_and_fade_completed_hints() {
    for (HexCell* cell : board_->cells) {
        if (cell->revealed && cell->show_info > ShowInfo::NO_NUMBER && !cell->has_unrevealed_members()) CellEffects::fade_hint(cell);
    }
    for (HexColumn* column : board_->columns) {
        if (column->show_info > ShowInfo::NO_NUMBER && !column->has_unrevealed_members()) CellEffects::fade_hint(column);
    }
}

void GameManager::_unfade_all_hints() {
    for (HexCell* cell : board_->cells) {
        if (cell->revealed && cell->show_info > ShowInfo::NO_NUMBER) CellEffects::unfade_hint(cell);
    }
    for (HexColumn* column : board_->columns) {
        if (column->show_info > ShowInfo::NO_NUMBER) CellEffects::unfade_hint(column);
    }
}

void GameManager::hide_all_hint_lines() {
    for (HexColumn* column : board_->columns) CellEffects::hide_hint_line(column);
}

void GameManager::_update_remaining_counter() {
    ui_->set_remaining(PlayRules::remaining_blue_count(*board_), mode == Mode::PLAYER);
}

void GameManager::_update_mistakes_display() { ui_->set_mistakes(mistake_count); }

void GameManager::_check_win_condition() {
    if (completion_announced_) return;
    if (!PlayRules::is_solved(*board_)) return;
    completion_announced_ = true;
    const double completion_time = _level_elapsed();
    // Saved at once: leaving while the solved board is on show loses nothing.
    if (!launch_.daily_date.empty()) ProgressRecord::_mark_daily_completed(launch_.daily_date, completion_time, mistake_count);
    else if (!launch_.standalone && launch_.random_code.empty()) ProgressRecord::_mark_level_completed(launch_.selected_level_file);
    const std::optional<DailyStreak> streak = _daily_streak();
    const std::string records = _record_completion(completion_time, streak);
    shared_result_ = _share_text(completion_time, streak);
    complete_overlay_timer_ = Timer::once(*this, COMPLETE_OVERLAY_DELAY, [this, completion_time, records] {
        ui_->set_complete_records(records);
        _show_level_complete_screen(completion_time);
        level_completed.emit();
        Log::info("Level completed!");
    });
}

// The key a level's records are kept under: its file, its date or its code; none for a level
// opened on its own, pasted or from a pack.
std::string GameManager::_record_key() const {
    if (!launch_.daily_date.empty()) return LevelRecords::daily_key(launch_.daily_date);
    if (!launch_.random_code.empty()) return LevelRecords::random_key(launch_.random_code);
    if (launch_.standalone || launch_.load_from_clipboard) return "";
    return launch_.selected_level_file;
}

// The daily level's streak with this completion, read once for the panel and the shared text.
std::optional<DailyStreak> GameManager::_daily_streak() const {
    const auto today = CalendarDate::parse(launch_.daily_date);
    if (!today) return std::nullopt;
    return DailyStreak::of(SaveDocument::read(), *today);
}

// Keeps the records of this completion and returns the complete panel's lines about them.
std::string GameManager::_record_completion(double completion_time, const std::optional<DailyStreak>& streak) {
    const std::string key = _record_key();
    if (key.empty()) return "";
    const RecordUpdate update = ProgressRecord::_record_result(key, completion_time, mistake_count);
    std::string lines = PlayTexts::record_line(!update.before, update.new_best_time(), update.record.best_time);
    if (streak) lines += (lines.empty() ? "" : "\n") + PlayTexts::streak_line(streak->current, streak->longest);
    return lines;
}

// The result Share copies for the daily and random levels, which a friend can play too.
std::string GameManager::_share_text(double completion_time, const std::optional<DailyStreak>& streak) const {
    if (!launch_.random_code.empty()) {
        return PlayTexts::share_result("random " + launch_.random_code, completion_time, mistake_count, 0);
    }
    if (launch_.daily_date.empty()) return "";
    return PlayTexts::share_result("daily " + launch_.daily_date, completion_time, mistake_count,
                                   streak ? streak->current : 0);
}

// The start moves on by every stretch the board was hidden, so the difference counts play only.
void GameManager::_on_board_covered_changed(bool covered) {
    const double now = tree()->service<Clock>().now();
    if (covered) {
        clock_paused_since_ = now;
    } else if (clock_paused_since_) {
        level_start_time += now - *clock_paused_since_;
        clock_paused_since_.reset();
    }
}

double GameManager::_level_elapsed() const {
    return clock_paused_since_.value_or(tree()->service<Clock>().now()) - level_start_time;
}

// ---- Undo and restart --------------------------------------------------------------------------

void GameManager::save_game_state() {
    GameState snapshot;
    snapshot.save_state(*board_);
    undo_stack.push_back(std::move(snapshot));
    if (undo_stack.size() > max_undo_steps) undo_stack.pop_front();
}

void GameManager::undo_last_action() {
    if (undo_stack.empty()) return;
    // A reveal still popping would otherwise reveal again what the snapshot hides.
    animator_.stop();
    GameState snapshot = std::move(undo_stack.back());
    undo_stack.pop_back();
    _cancel_hint();
    snapshot.restore_state(*board_);
    _update_remaining_counter();
    if (auto_count_mode) _update_all_hint_displays();
    _unfade_all_hints();
    _check_and_fade_completed_hints();
    _update_action_buttons_visibility();
}

// The level as text: what it was read from.
std::string GameManager::_level_text() const {
    if (launch_.load_from_clipboard) {
        return launch_.clipboard_content.empty() ? started_clipboard_text_ : launch_.clipboard_content;
    }
    return FileSystem::read_text(launch_.level_path()).value_or(std::string());
}

// Share copies a daily or random level's result, with the link to the level where the game runs
// in a page (on the desktop the result names the date or code, enough to play it). Any other level
// goes as a link in a page, else as the level text itself, which Paste takes.
void GameManager::_on_share_pressed() {
    const std::string text = _level_text();
    const std::string link = text.empty() ? std::string() : LevelLink::make(text);
    if (!shared_result_.empty()) {
        _copy_to_share(link.empty() ? shared_result_ : shared_result_ + "\n" + link, RESULT_COPIED_TEXT, "Result copied");
        return;
    }
    if (text.empty()) {
        ui_->set_share_text(std::string(SHARE_FAILED_TEXT));
        return;
    }
    _copy_to_share(link.empty() ? text : link, link.empty() ? LEVEL_COPIED_TEXT : LINK_COPIED_TEXT,
                   link.empty() ? "Level text copied to share" : "Level link copied: " + link);
}

// The button says whether the clipboard took the text once it answers; a refusal also says why.
void GameManager::_copy_to_share(const std::string& text, std::string_view copied, const std::string& log_line) {
    Clipboard::current().write_text(text, [this, copied, log_line, alive = handle()](const std::string& failure) {
        if (!alive.get()) return;
        if (failure.empty()) {
            Log::info(log_line);
            ui_->set_share_text(std::string(copied));
            return;
        }
        Log::error("Share not copied: " + failure);
        ui_->set_share_text(std::string(NOT_COPIED_TEXT));
        info_sentence_->say("Not copied: " + failure, SENTENCE_HOLD);
    });
}

void GameManager::_restart_current_level() {
    animator_.stop();  // nothing of the old board may act on the new one
    if (launch_.load_from_clipboard) {
        // A level read from the system clipboard replays the text the player started with.
        const std::string& text = launch_.clipboard_content.empty() ? started_clipboard_text_ : launch_.clipboard_content;
        LevelRecord record = LevelLoader::parse_level(text, *board_);
        if (!record.empty()) current_level_data = std::move(record);
        _center_camera();
        _reset_play_state();
        _update_level_description();
        _update_remaining_counter();
        _update_all_hint_displays();
    } else {
        load_level_file(launch_.level_path());
    }
    _update_action_buttons_visibility();
}

// ---- Solve step ----------------------------------------------------------------------------------

void GameManager::_on_solve_step_pressed() {
    if (mode != Mode::PLAYER || hint_search_) return;  // nothing while a step is worked out
    if (_has_marked_cells()) {
        _check_and_reveal_marks();
        return;
    }
    save_game_state();
    hint_search_ = std::make_unique<HintSearch>(*board_, true, [&clock = tree()->service<Clock>()] { return clock.now(); });
    hint_started_at_ = tree()->service<Clock>().now();
    _advance_hint_search();
}

// A slice of the step each frame until it is known; the first one runs at the key press.
void GameManager::_advance_hint_search() {
    if (!hint_search_->advance(HintSearch::SLICE_SECONDS)) return;
    const std::unique_ptr<HintSearch> search = std::move(hint_search_);
    ui_->set_thinking(false);
    const SolutionList& list = search->marks();
    if (list.empty()) {
        Log::info("No logical step found - puzzle may require guessing or be unsolvable");
        play_sound(SOUND_ERROR);
        _say_no_step(*search);
        return;
    }
    const int count = HexSolver::apply_solutions(list);
    if (count > 0) {
        Log::info("Solve step: marked " + std::to_string(count) + " cells");
        _play_note(sounds_marked_full);
        hint_feedback_->show(list);
        _check_and_fade_completed_hints();
        _update_action_buttons_visibility();
    } else {
        Log::info("No new marks could be applied");
        play_sound(SOUND_ERROR);
        info_sentence_->say(std::string(PlayTexts::NO_STEP), SENTENCE_HOLD);
    }
}

void GameManager::_say_no_step(const HintSearch& search) {
    std::string_view sentence = PlayTexts::NO_STEP;
    if (search.no_step() == HintSearch::NoStep::NEEDS_GUESS) sentence = PlayTexts::NO_STEP_NEEDS_GUESS;
    if (search.no_step() == HintSearch::NoStep::TWO_SOLUTIONS) sentence = PlayTexts::NO_STEP_TWO_SOLUTIONS;
    info_sentence_->say(std::string(sentence), SENTENCE_HOLD);
}

// ---- Camera --------------------------------------------------------------------------------------

Vec2 GameManager::pointer_position() const {
    return tree() ? tree()->service<Viewport>().pointer_position() : Vec2{};
}

HexGrid::Slot GameManager::slot_at_screen(Vec2 screen) const {
    if (!tree()) return {};
    const Vec2 world = tree()->service<Viewport>().screen_to_world(screen);
    // The slot whose whole hexagon holds the point, as the cells' click areas have it.
    auto it = board_->grid.find(board_->lattice_slot(world - board_->position));
    return it == board_->grid.end() ? HexGrid::Slot{} : it->second;
}

void GameManager::_swipe_mark(HexCell* cell, MarkType mark) {
    save_game_state();
    _play_note(mark == MarkType::MARKED_FULL ? sounds_marked_full : sounds_marked_empty);
    cell->mark_type = mark;
    cell->update_display();
    CellEffects::play_mark_animation(cell);
    _update_action_buttons_visibility();
    _check_and_reveal_marks();
}

void GameManager::_zoom_camera(double factor) {
    camera_->zoom = TouchGesture::clamp_zoom(camera_->zoom * factor, tree()->service<Screen>().size());
}

void GameManager::_center_camera() {
    if (board_->cells.empty()) return;
    Timer::next_frame(*this, [this] { _apply_camera_fit(); });
}

std::optional<CameraFit::Result> GameManager::_compute_camera_fit() const {
    std::vector<Vec2> positions;
    for (HexCell* cell : board_->cells) positions.push_back(board_->position + HexGrid::hex_to_pixel(cell->coord));
    for (HexColumn* column : board_->columns) positions.push_back(board_->position + column->position);
    if (mode == Mode::EDITOR) _add_free_ring(positions);
    const Vec2 screen = tree() ? tree()->service<Viewport>().size() : Vec2{};
    const Rect2 area = ui_->board_area();
    return CameraFit::fit(positions, area, screen, _description_room(area.size.x));
}

// In the editor the slots just beyond the board stay in view: the maker grows the board there.
void GameManager::_add_free_ring(std::vector<Vec2>& positions) {
    if (positions.empty()) return;
    Vec2 low = positions.front(), high = low;
    for (Vec2 p : positions) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vec2 step{HexGrid::COS30 * HexGrid::HEX_SIZE, HexGrid::HEX_SIZE};
    positions.push_back(low - step);
    positions.push_back(high + step);
}

void GameManager::_apply_camera_fit() {
    auto fit = _compute_camera_fit();
    if (!fit) return;
    camera_->position = fit->position;
    camera_->zoom = {fit->zoom, fit->zoom};
    fitted_view_ = TouchGesture::CameraPlacement{camera_->position, camera_->zoom};
    _place_level_description(*fit);
    const Vec2 size = fit->box.size();
    Log::info("Camera centred at (" + std::to_string(fit->position.x) + ", " + std::to_string(fit->position.y) +
              ") zoom " + std::to_string(fit->zoom) + " box " + std::to_string(size.x) + "x" +
              std::to_string(size.y));
}

// Zoomed in, the description under the board moves down onto the help line: it is not drawn
// while its last line would reach the help line's band. The fitted view always has room for it.
void GameManager::_keep_description_clear_of_help() {
    Label2D& label = *level_description_label_;
    if (!label.visible || !tree()) return;
    const std::string& text = label.text();
    const auto lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
    const double height = lines * Control::measure_text("Ag", label.font_size()).y;
    const Vec2 bottom = tree()->service<Viewport>().world_to_screen(board_->position + label.position + Vec2{0, height});
    label.modulate.a = bottom.y > ui_->help_top() ? 0.0 : 1.0;
}

// The board moves aside for the level-complete panel while the panel fades in.
void GameManager::_glide_camera_to_fit() {
    auto fit = _compute_camera_fit();
    if (!fit) return;
    const Vec2 zoom{fit->zoom, fit->zoom};
    auto glide = Tween::create(*camera_);
    glide->set_parallel(true);
    glide->tween_property(*camera_, camera_->position, fit->position, CAMERA_GLIDE).set_trans(Transition::SINE);
    glide->tween_property(*camera_, camera_->zoom, zoom, CAMERA_GLIDE).set_trans(Transition::SINE);
    fitted_view_ = TouchGesture::CameraPlacement{fit->position, zoom};
    _place_level_description(*fit);
}

bool GameManager::_camera_still_fitted() const {
    return fitted_view_ && fitted_view_->position == camera_->position && fitted_view_->zoom == camera_->zoom;
}

void GameManager::_on_screen_resized() {
    ui_->relayout();
    if (_camera_still_fitted()) _apply_camera_fit();
}

// ---- Overlays ------------------------------------------------------------------------------------

void GameManager::_on_back_pressed() {
    if (ui_->is_help_open()) {
        ui_->close_help();
    } else if (ui_->is_settings_open()) {
        ui_->close_settings_to_menu();
    } else if (ui_->is_pause_menu_open()) {
        ui_->close_pause_menu();
    } else if (mode == Mode::PLAYER) {
        _on_menu_button_pressed();
    }
}

void GameManager::_on_menu_button_pressed() {
    ui_->set_level_info(PlayTexts::title_of(current_level_data), PlayTexts::author_of(current_level_data));
    ui_->set_pause_description(description_cut_ ? level_description_text_ : std::string());
    ui_->open_pause_menu();
}

void GameManager::_on_menu_settings_pressed() {
    const GameSettings* settings = tree()->find_service<GameSettings>();
    ui_->open_settings(settings ? settings->music_volume : 0.0, settings ? settings->sfx_volume : 0.0,
                       auto_count_mode);
}

void GameManager::_on_replay_level() {
    ui_->hide_level_complete();
    _restart_current_level();
    _apply_camera_fit();  // back from beside the panel at once, where the next tap expects it
}

void GameManager::_update_action_buttons_visibility() {
    if (mode != Mode::PLAYER) return;
    const bool should_show = _has_marked_cells();
    if (should_show == buttons_target_state) return;
    buttons_target_state = should_show;
    if (should_show) ui_->show_action_buttons_with_animation();
    else ui_->hide_action_buttons_with_animation([this] { return !buttons_target_state; });
}

Node& GameManager::dialog_layer() { return *ui_; }

void GameManager::set_status(const std::string& text) { ui_->set_status(text); }

Control* GameManager::editor_button(std::string_view name) { return ui_->editor_button(name); }

void GameManager::show_mode() {
    _update_ui_visibility();
    _update_info_label();
    _update_remaining_counter();
    _update_action_buttons_visibility();
}

void GameManager::_update_ui_visibility() { ui_->apply_mode(mode == Mode::EDITOR, buttons_target_state); }

// Worded for touch once a finger was seen or the platform is a touch one, else for mouse and keys.
void GameManager::_update_info_label() {
    const Screen& screen = tree()->service<Screen>();
    const bool mobile = screen.has_feature("mobile");
    const bool touch_seen = tree() && tree()->service<InputRouter>().touch_seen();
    touch_help_ = mobile || screen.has_feature("web_android") || screen.has_feature("web_ios") || touch_seen;
    if (mode == Mode::EDITOR) info_sentence_->set_help(LevelEditor::help_text(touch_help_));
    else info_sentence_->set_help(std::string(touch_help_ ? PlayTexts::TOUCH_HELP : PlayTexts::DESKTOP_HELP));
    ui_->set_help_controls(std::string(touch_help_ ? PlayTexts::TOUCH_CONTROLS : PlayTexts::DESKTOP_CONTROLS));
    if (mobile) ui_->add_mobile_buttons();
}

void GameManager::_say_save_problem() {
    if (!SaveDocument::problem().empty()) info_sentence_->say(SaveDocument::problem(), SAVE_PROBLEM_HOLD);
}

void GameManager::_show_level_complete_screen(double completion_time) {
    play_sound(SOUND_COMPLETE);
    ui_->show_level_complete(PlayTexts::completion_time(completion_time),
                             "Mistakes: " + std::to_string(mistake_count), sequence_.next_level_text());
    _glide_camera_to_fit();
}

void GameManager::_update_level_description() {
    level_description_text_ = PlayTexts::level_description(current_level_data);
    description_cut_ = false;
    level_description_label_->visible = !level_description_text_.empty();
    if (level_description_text_.empty()) level_description_label_->set_text("");
}

// The description's lines wrapped to the width the board has on the screen, at description size,
// as many as fit under the board: the whole text is in the pause menu then.
std::vector<std::string> GameManager::_description_lines(double width) const {
    const int font = ui_->description_font();
    const double line = Control::measure_text("Ag", font).y;
    const auto room = static_cast<std::size_t>(DESCRIPTION_SHARE * ui_->board_area().size.y / line);
    const std::size_t most = std::clamp<std::size_t>(room, 1, DESCRIPTION_LINES);
    return CutLabel::cut_lines(Label::wrap_text(level_description_text_, width, font), most, width, font);
}

// The room the description takes below the board, in screen pixels (0 without one).
double GameManager::_description_room(double width) const {
    if (level_description_text_.empty()) return 0.0;
    const auto lines = static_cast<double>(_description_lines(width).size());
    return lines * Control::measure_text("Ag", ui_->description_font()).y + LEVEL_DESCRIPTION_GAP;
}

// Under the board, centred on it, as wide as the board's area and at the description size on the
// screen at the fitted zoom. The label lives in board space, so it is drawn at 1 / zoom of that.
void GameManager::_place_level_description(const CameraFit::Result& fit) {
    if (level_description_text_.empty()) return;
    const double width = ui_->board_area().size.x;
    const std::vector<std::string> lines = _description_lines(width);
    description_cut_ = lines != Label::wrap_text(level_description_text_, width, ui_->description_font());
    std::string wrapped;
    for (const std::string& line : lines) {
        if (!wrapped.empty()) wrapped += '\n';
        wrapped += line;
    }
    level_description_label_->set_text(wrapped);
    level_description_label_->set_font_size(std::max(1, static_cast<int>(ui_->description_font() / fit.zoom + 0.5)));
    level_description_label_->set_box({{0, 0}, {width / fit.zoom, 0}});
    const Vec2 top_left{fit.items.centre().x - width / (2 * fit.zoom), fit.items.max.y + LEVEL_DESCRIPTION_GAP / fit.zoom};
    level_description_label_->position = top_left - board_->position;
}

}  // namespace combrite
