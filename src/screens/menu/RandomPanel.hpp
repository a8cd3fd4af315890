// The Random panel: a fresh fair level of the size and difficulty the player picks, or of a code
// a friend gave. The level is made off the main loop while a sign says so; a code that does not
// read says why.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/RandomLevelCode.hpp"
#include "menu/LevelMaking.hpp"
#include "menu/MenuPanel.hpp"

namespace combrite {

class GridContainer;
class LineEdit;

class RandomPanel : public MenuPanel {
public:
    static constexpr double BUTTON_WIDTH = 176.0;
    static constexpr double WIDE_BUTTON_WIDTH = 368.0;
    static constexpr double BUTTON_HEIGHT = 64.0;
    static constexpr int MAX_GRADES = 3;

    RandomPanel();

    // The words for a difficulty, the same at every size.
    static std::string difficulty_name(LevelGrade grade);

    // Picks a size by its columns and a difficulty of it (the easiest when it has no such one).
    void select(int columns, LevelGrade grade);
    const RandomLevelSize& selected_size() const { return *size_; }
    LevelGrade selected_grade() const { return grade_; }
    // Says what is happening or what went wrong under the buttons.
    const std::string& status_text() const;
    // Makes the code's level away from the main loop, the sign showing meanwhile; level_made
    // brings it. Nothing new starts while a level is being made.
    void make(const RandomLevelCode& code);

    // A level made: its text and its code.
    Signal<const std::string&, const std::string&> level_made;

    void apply_theme(const AppTheme& theme) override;
    void on_process(double delta) override;

private:
    void _on_make_pressed();
    void _on_code_submitted();
    void _show_selection();
    void _set_status(const std::string& text);

    const RandomLevelSize* size_ = nullptr;
    LevelGrade grade_ = LevelGrade::EXACT;
    Label* desc_ = nullptr;
    GridContainer* sizes_ = nullptr;
    GridContainer* grades_ = nullptr;
    std::array<Button*, 4> size_buttons_{};
    std::array<Button*, MAX_GRADES> grade_buttons_{};
    Button* make_ = nullptr;
    LineEdit* code_field_ = nullptr;
    Button* play_code_ = nullptr;
    Label* status_ = nullptr;
    LevelMaking making_;
    std::string making_code_;
};

}  // namespace combrite
