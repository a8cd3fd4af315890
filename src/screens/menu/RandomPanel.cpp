// The Random panel's choices, the level made in the background, and the code entry.
#include "menu/RandomPanel.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/RandomLevel.hpp"
#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "gui/Button.hpp"
#include "gui/GridContainer.hpp"
#include "gui/Label.hpp"
#include "gui/LineEdit.hpp"
#include "gui/VBoxContainer.hpp"
#include "math/Random.hpp"
#include "presentation/AppTheme.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

namespace {

// Turns either a chosen size and difficulty or a typed code into a RandomLevelCode and has its
// level made in the background. Choices go through select, which keeps size_ and grade_ a matching
// pair and redraws the buttons from them. Both ways meet in make, which starts the job and locks
// the two action buttons. While it runs on_process renews the status sign, and its end unlocks the
// panel and emits level_made.
std::string capitalised(std::string word) {
    // Shifts the letter by a fixed ASCII distance, 's' (115) to 'S' (83), so a word must begin
    // with a lowercase letter from a to z. An empty word comes back as it is.
    if (!word.empty()) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

}  // namespace

RandomPanel::RandomPanel() : MenuPanel("RandomPanel", MenuState::RANDOM, MenuState::EXTRA, "Random") {
    desc_ = column().add_child(std::make_unique<Label>("DescLabel", "A new fair level of the size\nand difficulty you choose"));
    desc_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    sizes_ = column().add_child(std::make_unique<GridContainer>("Sizes"));
    grades_ = column().add_child(std::make_unique<GridContainer>("Difficulties"));
    for (GridContainer* grid : {sizes_, grades_}) {
        grid->set_columns(2);
        grid->set_separation(COLUMN_SEPARATION, COLUMN_SEPARATION);
        grid->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    }
    const auto sizes = RandomLevelCode::sizes();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const RandomLevelSize& size = sizes[i];
        size_buttons_[i] = add_button(*sizes_, capitalised(size.name) + "Size", capitalised(size.name));
        // The handler keeps a reference into the table behind sizes(), so that table has to
        // outlive the panel. The present grade is passed along and survives the change wherever
        // the new size offers it.
        size_buttons_[i]->pressed.connect(*this, [this, &size] { select(size.columns, grade_); });
    }
    for (int i = 0; i < MAX_GRADES; ++i) {
        grade_buttons_[static_cast<std::size_t>(i)] = add_button(*grades_, "Difficulty" + std::to_string(i + 1), "");
        // The index is looked up at the moment of the press, so one button stands for different
        // difficulties as the size changes. _show_selection hides the buttons past the end of the
        // size's grades, which keeps `i` in range.
        grade_buttons_[static_cast<std::size_t>(i)]->pressed.connect(*this, [this, i] {
            select(size_->columns, size_->grades[static_cast<std::size_t>(i)]);
        });
    }
    make_ = add_button(column(), "MakeButton", "Make a Level");
    code_field_ = column().add_child(std::make_unique<LineEdit>("CodeField"));
    code_field_->set_placeholder_text("Enter code, like M3-8F2K-Q");
    play_code_ = add_button(column(), "PlayCodeButton", "Play Code");
    status_ = column().add_child(std::make_unique<Label>("StatusLabel", ""));
    status_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    status_->set_autowrap(true);
    for (Control* control : std::initializer_list<Control*>{make_, code_field_, play_code_, status_}) {
        control->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    }
    make_->pressed.connect(*this, [this] { _on_make_pressed(); });
    play_code_->pressed.connect(*this, [this] { _on_code_submitted(); });
    code_field_->text_submitted.connect(*this, [this](const std::string&) { _on_code_submitted(); });
    // Comes last because it writes to the size and grade buttons made above, and it sets size_
    // before a handler can dereference it.
    select(RandomLevelCode::sizes()[1].columns, RandomLevelCode::sizes()[1].grades[0]);
}

std::string RandomPanel::difficulty_name(LevelGrade grade) {
    switch (grade) {
        case LevelGrade::EXACT: return "Easy";
        case LevelGrade::TOGETHERNESS: return "Moderate";
        case LevelGrade::PAIRS: return "Hard";
        case LevelGrade::MANY_HINTS: return "Expert";
        case LevelGrade::REMAINING_COUNT: return "Master";
    }
    return "";
}

// An unknown column count falls back to the first size, and a grade the size lacks falls back to
// that size's first grade, so each size needs at least one.
void RandomPanel::select(int columns, LevelGrade grade) {
    size_ = RandomLevelCode::size_of_columns(columns);
    if (!size_) size_ = &RandomLevelCode::sizes()[0];
    grade_ = std::ranges::find(size_->grades, grade) != size_->grades.end() ? grade : size_->grades[0];
    _show_selection();
}

// The chosen size and difficulty wear a dot; a size offers only its own difficulties.
void RandomPanel::_show_selection() {
    const auto sizes = RandomLevelCode::sizes();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string name = capitalised(sizes[i].name);
        // The choice is recognised by address, so size_ has to point into this same table and not
        // at a copy.
        size_buttons_[i]->set_text(&sizes[i] == size_ ? "● " + name : name);
    }
    for (std::size_t i = 0; i < grade_buttons_.size(); ++i) {
        const bool offered = i < size_->grades.size();
        grade_buttons_[i]->set_visible(offered);
        if (!offered) continue;
        const std::string name = difficulty_name(size_->grades[i]);
        grade_buttons_[i]->set_text(size_->grades[i] == grade_ ? "● " + name : name);
    }
}

const std::string& RandomPanel::status_text() const { return status_->text(); }
void RandomPanel::_set_status(const std::string& text) { status_->set_text(text); }

void RandomPanel::_on_make_pressed() {
    const auto seed = static_cast<std::uint32_t>(tree()->service<Random>().randi_range(0, static_cast<int>(RandomLevelCode::SEED_COUNT - 1)));
    // The result is dereferenced unchecked, which relies on select having left a grade that this
    // size offers.
    make(*RandomLevelCode::make(size_->columns, grade_, seed));
}

void RandomPanel::_on_code_submitted() {
    std::string error;
    const auto code = RandomLevelCode::parse(code_field_->text(), error);
    if (!code) {
        _set_status(error);
        return;
    }
    make(*code);
}

// The generator runs away from the main loop; the frames go on, the sign's dots step on.
void RandomPanel::make(const RandomLevelCode& code) {
    // The job takes its own copy of `code`, because the one passed by _on_make_pressed is a
    // temporary that is gone long before the generator ends.
    const bool started = making_.start([code] { return RandomLevel::make(code); }, [this](const std::string& text) {
        for (Button* button : {make_, play_code_}) button->set_disabled(false);
        _set_status("");
        // Emitted last, so a listener finds the buttons enabled and the status empty.
        level_made.emit(text, making_code_);
    });
    // Enter in the code field still leads here while the buttons are disabled. A refused start
    // must leave making_code_ alone, since the running job reports its level under that code.
    if (!started) return;
    making_code_ = code.text();
    _set_status(std::string(LevelMaking::MAKING_TEXT) + " " + making_code_);
    for (Button* button : {make_, play_code_}) button->set_disabled(true);
    Log::info("Making the random level " + making_code_);
}

void RandomPanel::on_process(double delta) {
    // With no job running the status is left alone, so an error from parsing a code stays
    // readable.
    if (!making_.running()) return;
    _set_status(std::string(LevelMaking::MAKING_TEXT) + " " + making_code_ + making_.dots(delta, *this));
}

void RandomPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    theme.style_label(*desc_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*status_, DESC_FONT_SIZE, theme.COLOR_TEXT_SECONDARY());
    status_->set_custom_minimum_size({WIDE_BUTTON_WIDTH, 0});
    std::vector<Button*> choices(size_buttons_.begin(), size_buttons_.end());
    choices.insert(choices.end(), grade_buttons_.begin(), grade_buttons_.end());
    // Hidden grade buttons are styled too, since a later change of size can show them without the
    // theme being applied again.
    for (Button* button : choices) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
    for (Button* button : {make_, play_code_}) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        button->set_custom_minimum_size({WIDE_BUTTON_WIDTH, BUTTON_HEIGHT});
    }
    code_field_->set_custom_minimum_size({WIDE_BUTTON_WIDTH, BUTTON_HEIGHT});
    style_text_field(theme, *code_field_, BUTTON_FONT_SIZE);
}

}  // namespace combrite
