// The level-complete overlay beside the solved board: the time, the mistakes, the records (best
// time, daily streak), Next Level (when a level follows), Share, Replay and Main Menu, faded in
// over a light backdrop.
#pragma once

#include <string>

#include "core/Signal.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "play/PlayOverlay.hpp"

namespace combrite {

class AppTheme;
class Label;
struct PlayScreenMetrics;

class LevelCompleteOverlay : public PlayOverlay {
public:
    // Light enough that the solved board shows around the panel.
    static constexpr Color COMPLETE_BACKDROP{0, 0, 0, 0.35};
    static constexpr double COMPLETE_FADE_IN = 0.3;
    // The share of the screen's width (height, when tall) the panel is centred in.
    static constexpr double COMPLETE_AREA_SHARE = 0.3;
    static constexpr const char* SHARE_TEXT = "Share";

    LevelCompleteOverlay();

    Signal<> next_level_pressed;
    Signal<> replay_pressed;
    Signal<> main_menu_pressed;
    Signal<> share_pressed;

    // What Share did, until the results show again (they say "Share" once more).
    void set_share_text(const std::string& text);
    // An empty `next_text` hides the next-level button.
    void show_results(const std::string& time_text, const std::string& mistakes_text, const std::string& next_text);
    // Record lines; none when empty.
    void show_records(const std::string& lines);
    std::string time_text() const;
    std::string record_text() const;
    std::string mistakes_text() const;
    std::string next_level_text() const;
    bool next_level_shown() const;

    void apply_layout(const PlayScreenMetrics& metrics, bool portrait);
    void apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics);
    // The area beside (or below) the board grows to hold the panel.
    void fit_panel(double edge_margin);
    // Where the panel stands, in screen pixels: the left share of a wide screen, the bottom
    // share of a tall one, grown to hold the panel.
    Rect2 panel_area(double edge_margin) const;

private:
    Label* title_ = nullptr;
    Label* time_label_ = nullptr;
    Label* mistakes_display_label_ = nullptr;
    Label* record_label_ = nullptr;
    Button* next_level_button_ = nullptr;
    Button* share_button_ = nullptr;
    Button* replay_button_ = nullptr;
    Button* main_menu_button_ = nullptr;
};

}  // namespace combrite
