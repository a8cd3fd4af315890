// The pause menu over the board: the level's title and author (cut to a few lines), the whole
// description when the board had no room for it, Continue, Hint, Undo, Settings, Restart and
// Quit. It reports presses; the control layer opens and closes it.
#pragma once

#include <string>

#include "core/Signal.hpp"
#include "play/PlayOverlay.hpp"

namespace combrite {

class AppTheme;
class CutLabel;
class Label;
class ScrollContainer;
struct PlayScreenMetrics;

class PauseMenu : public PlayOverlay {
public:
    // Title lines; the author takes one more.
    static constexpr std::size_t TITLE_LINES = 2;
    // Of the screen's height, the most the description takes before it scrolls.
    static constexpr double DESCRIPTION_SHARE = 0.3;
    // Of the screen's height, kept free above and below the panel.
    static constexpr double SCREEN_MARGIN_SHARE = 0.02;

    PauseMenu();

    // Continue, or a press beside the panel.
    Signal<> continue_pressed;
    Signal<> hint_pressed;
    Signal<> undo_pressed;
    Signal<> settings_pressed;
    Signal<> restart_pressed;
    Signal<> quit_pressed;

    // "title\nby author", each cut to fit the panel.
    void set_level_info(const std::string& title, const std::string& author);
    std::string level_info_text() const;
    // Shown under the title in a scrolling box; "" shows none.
    void set_description(const std::string& text);
    std::string description_text() const;
    void apply_layout(const PlayScreenMetrics& metrics);
    void apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics);

private:
    void _size_description();

    CutLabel* level_info_label_ = nullptr;
    ScrollContainer* description_scroll_ = nullptr;
    Label* description_label_ = nullptr;
    double width_ = 0;  // the panel's inner width, from the layout
    int font_ = 0;
    Button* continue_button_ = nullptr;
    Button* hint_button_ = nullptr;
    Button* undo_button_ = nullptr;
    Button* settings_button_ = nullptr;
    Button* restart_button_ = nullptr;
    Button* quit_button_ = nullptr;
};

}  // namespace combrite
