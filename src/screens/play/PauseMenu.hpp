// The pause menu over the board: the level's title and author, Continue, Hint, Undo, Settings,
// Restart and Quit. It reports presses; the control layer opens and closes it.
#pragma once

#include <string>

#include "core/Signal.hpp"
#include "play/PlayOverlay.hpp"

namespace combrite {

class AppTheme;
class Label;
struct PlayScreenMetrics;

class PauseMenu : public PlayOverlay {
public:
    PauseMenu();

    // Continue, or a press beside the panel.
    Signal<> continue_pressed;
    Signal<> hint_pressed;
    Signal<> undo_pressed;
    Signal<> settings_pressed;
    Signal<> restart_pressed;
    Signal<> quit_pressed;

    void set_level_info(const std::string& text);
    std::string level_info_text() const;
    void apply_layout(const PlayScreenMetrics& metrics);
    void apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics);

private:
    Label* level_info_label_ = nullptr;
    Button* continue_button_ = nullptr;
    Button* hint_button_ = nullptr;
    Button* undo_button_ = nullptr;
    Button* settings_button_ = nullptr;
    Button* restart_button_ = nullptr;
    Button* quit_button_ = nullptr;
};

}  // namespace combrite
