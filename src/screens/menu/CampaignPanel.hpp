// The Campaign panel: one button per campaign entry in the scrolling LevelGrid, whose column count
// follows the width. A level opens once the entry before it is completed; open buttons show the
// position and the level's title (and a check mark when completed), locked ones a lock.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "menu/MenuPanel.hpp"

namespace combrite {

class GridContainer;
class ScrollContainer;

class CampaignPanel : public MenuPanel {
public:
    static constexpr double LEVEL_BUTTON_SIZE = 150.0;
    static constexpr double LEVEL_GRID_SPACING = 15.0;
    static constexpr int MAX_COLUMNS = 10;
    // In menu units; the panel itself is not scaled, so these are multiplied by the unit.
    static constexpr double MARGIN = 24.0;
    static constexpr double LEVEL_SIDE = 150.0;
    static constexpr double LEVEL_GAP = 8.0;
    static constexpr int LEVEL_FONT_SIZE = 21;

    CampaignPanel();

    // Pressed on an open button: the position in the list (from 0) and its file name.
    Signal<int, std::string> level_selected;

    // Discards the buttons and makes them again from the list and the completed levels.
    void build_grid(const std::vector<std::string>& level_files, const std::map<std::string, bool>& level_progress);
    // Completed levels solved without a mistake wear a star beside their check mark.
    void set_perfect_levels(std::set<std::string> files) { perfect_levels_ = std::move(files); }
    void update_column_count();

    // Columns for a scrolling area `scroll_width` wide (0 or less: not laid out yet, so the
    // viewport less 160 stands in), between 1 and MAX_COLUMNS.
    static int column_count(double scroll_width, double viewport_width);
    // At most as many buttons of `side` pixels with `gap` between them as fit into `width`.
    static int fitting_columns(int columns, double width, double side, double gap);
    // The level's title from its second line, else the file name without its extension.
    static std::string display_name(const std::string& level_file);

    GridContainer& grid() const { return *grid_; }
    void apply_theme(const AppTheme& theme) override;

private:
    std::set<std::string> perfect_levels_;
    double _unit() const;
    void _apply_margins();

    ScrollContainer* scroll_ = nullptr;
    GridContainer* grid_ = nullptr;
};

}  // namespace combrite
