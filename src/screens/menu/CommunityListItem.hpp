// One post in the Community panel's list: title, author, pack size, difficulty, upvotes and
// comments in a framed box, under a transparent cover that alone takes taps (drags pass on to
// the scrolling list). The item keeps its record, shared with the client that read it.
#pragma once

#include <memory>

#include "core/Signal.hpp"
#include "gui/PanelContainer.hpp"
#include "services/LevelData.hpp"

namespace combrite {

class AppTheme;
class Button;
class CutLabel;
class Label;

class CommunityListItem : public PanelContainer {
public:
    static constexpr int NORMAL_BORDER = 2;
    static constexpr int SELECTED_BORDER = 3;
    static constexpr int THEMED_CORNER_RADIUS = 8;
    static constexpr double MIN_HEIGHT = 86.0;  // menu units
    // Titles and names are outside input: the item shows at most this many characters of each,
    // a title in at most TITLE_LINES lines and a name in one, cut to the item's width with "…".
    static constexpr std::size_t MAX_SHOWN_CHARS = 300;
    static constexpr std::size_t TITLE_LINES = 3;

    // Styled with `theme` when there is one; `unit`: screen pixels per menu unit.
    CommunityListItem(std::shared_ptr<const LevelData> level, const AppTheme* theme, double unit);

    const std::shared_ptr<const LevelData>& level() const { return level_; }
    Button& cover() const { return *cover_; }
    Signal<> pressed;

    bool has_selected_frame() const;
    // Frames in menu units of `unit` screen pixels.
    void set_normal_frame(const AppTheme& theme, double unit);
    void set_selected_frame(const AppTheme& theme, double unit);
    // Label colours, and the frame as a theme change leaves it: a fresh selected frame, or the
    // normal one with rounder corners.
    void apply_theme(const AppTheme& theme);

    // "📦 3 levels" for a pack; "" for a single level.
    static std::string pack_text(std::size_t level_count);
    // The text cut to MAX_SHOWN_CHARS characters (with "…"), line breaks shown as spaces.
    static std::string shown_text(std::string_view text);

private:
    void _style_labels(const AppTheme& theme, double unit);

    std::shared_ptr<const LevelData> level_;
    bool selected_ = false;
    CutLabel* title_ = nullptr;
    CutLabel* author_ = nullptr;
    Label* pack_ = nullptr;
    Label* difficulty_ = nullptr;
    Label* upvotes_ = nullptr;
    Label* comments_ = nullptr;
    Button* cover_ = nullptr;
};

}  // namespace combrite
