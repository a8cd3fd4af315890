// The texts the play screen composes: status line, clipboard error, times, volumes, theme button.
#pragma once

#include <string>
#include <string_view>

#include "model/LevelLoader.hpp"
#include "services/ThemeMode.hpp"

namespace combrite {

class PlayTexts {
public:
    static constexpr std::size_t CLIPBOARD_PREVIEW_CHARS = 500;

    static std::string title_of(const LevelRecord& record);
    static std::string author_of(const LevelRecord& record);
    // "Mode: PLAYER | title by author".
    static std::string status_line(bool editor, const LevelRecord& record);
    // info1 and info2 without the empty ones, joined by a line break.
    static std::string level_description(const LevelRecord& record);
    static std::string clipboard_error_message(std::string_view text);
    // The dialogs for a level file or a post's level that does not read: what failed and the
    // reader's reason for it.
    static constexpr std::string_view FILE_ERROR_TITLE = "Could not open level";
    static constexpr std::string_view POST_ERROR_TITLE = "This post's level could not be read";
    static std::string file_error_message(std::string_view path, std::string_view reason);
    static std::string post_error_message(std::string_view reason, std::string_view text);
    // "Time: 01:05" from seconds, truncated to whole seconds.
    static std::string completion_time(double seconds);
    // "03:12" from seconds, truncated to whole seconds.
    static std::string clock_time(double seconds);
    // The complete screen's record line: "New best time" when this run beat the stored best, the
    // best time when it did not, nothing at a level's first completion.
    static std::string record_line(bool first_completion, bool new_best_time, double best_time);
    // "Streak: 5 days, longest 7".
    static std::string streak_line(int current, int longest);
    // The result a player pastes to friends: "Combrite daily 2027-01-04: solved in 03:12, no
    // mistakes, streak 5" (`what` the level's name, `streak` below 1 for none).
    static std::string share_result(std::string_view what, double seconds, int mistakes, int streak);
    // "80%" from 0.8: the percentage truncated toward zero.
    static std::string volume_percent(double volume);
    // Names the theme in force.
    static std::string theme_button(ThemeMode theme);
    static std::string auto_count_button(bool on);
    // The info line's answer when the hint finds no step, by why, and after a wrong confirm.
    static constexpr std::string_view NO_STEP_NEEDS_GUESS =
        "No step follows from the numbers in view: from here the board needs a guess";
    static constexpr std::string_view NO_STEP_TWO_SOLUTIONS =
        "No step follows: this level has more than one solution";
    static constexpr std::string_view NO_STEP = "No step follows from the numbers in view";
    static constexpr std::string_view WRONG_CONFIRM = "A mark is wrong: one mistake counted";
    // The warning for a level whose number `number` ("{3}", "-3-") says the wrong thing about
    // how its blue cells lie.
    static std::string lying_clue(std::string_view number, bool marked_together);
    // The help line: the few controls a player needs first, for the device in use, on one line.
    static constexpr std::string_view DESKTOP_HELP = "Click: mark · Enter: confirm · H: hint · F1: help";
    static constexpr std::string_view TOUCH_HELP = "Tap: mark · Swipe up: confirm · ?: help";
    // The help overlay names every control once, one a line, in the words the buttons use.
    static constexpr std::string_view DESKTOP_CONTROLS =
        "Left click: blue→black→none\nRight click: black→blue→none\nSwipe right/left on a cell: blue/black and "
        "confirm\nSwipe up/down on the background: confirm/clear\nEnter: confirm\nZ: undo\nH: hint\nA: "
        "auto-count\nWheel: zoom\nMiddle drag: pan\nF: fit view\n0: zoom 100%\nCtrl+O/Ctrl+S: open/save "
        "level\nF1 or ?: this help\nEsc: menu";
    static constexpr std::string_view TOUCH_CONTROLS =
        "Tap: blue→black→none\nSwipe right/left on a cell: blue/black and confirm\nSwipe up/down: "
        "confirm/clear\nPinch: zoom\nTwo-finger drag: pan\nTwo-finger double tap: fit view\n?: this "
        "help\nBack: menu";
};

}  // namespace combrite
