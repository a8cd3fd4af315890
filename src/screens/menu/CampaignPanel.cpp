// The campaign grid: column count, titles, locks and check marks.
#include "menu/CampaignPanel.hpp"

#include <optional>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/CenterContainer.hpp"
#include "gui/GridContainer.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "io/FileSystem.hpp"
#include "menu/MenuMetrics.hpp"
#include "presentation/AppTheme.hpp"
#include "scene/Viewport.hpp"
#include "shared/LevelLaunch.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

namespace {

// Text made only of white space gives an empty string, which display_name takes as "no title".
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

// Cuts at the last dot only: "a.b.txt" becomes "a.b", and a name without a dot comes back whole.
std::string without_extension(const std::string& file) {
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// A file with no entry in the progress counts as not done.
bool is_done(const std::map<std::string, bool>& progress, const std::string& file) {
    auto it = progress.find(file);
    return it != progress.end() && it->second;
}

}  // namespace

CampaignPanel::CampaignPanel() : MenuPanel("CampaignPanel", MenuState::CAMPAIGN, MenuState::MAIN, "Campaign") {
    // The grid takes the whole screen less a margin; it is never scaled.
    content().set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    scroll_ = column().add_child(std::make_unique<ScrollContainer>("LevelScroll"));
    scroll_->set_size_flags_vertical(SIZE_EXPAND_FILL);
    auto* centre = scroll_->add_child(std::make_unique<CenterContainer>("GridCentre"));
    centre->set_mouse_filter(MouseFilter::IGNORE);
    grid_ = centre->add_child(std::make_unique<GridContainer>("LevelGrid"));
    grid_->set_mouse_filter(MouseFilter::IGNORE);
    // A starting value; update_column_count sets the count that fits once there is a width to
    // measure.
    grid_->set_columns(3);
}

// Falls back to the viewport's width while the scrolling area has none: 0 and 1080 leave 1080 -
// 160 - 40 = 880 to divide among the buttons. The clamp keeps one column even when the subtraction
// goes below zero.
int CampaignPanel::column_count(double scroll_width, double viewport_width) {
    double available = scroll_width > 0 ? scroll_width : viewport_width - 160.0;
    available -= 40.0;
    const int columns = static_cast<int>(available / (LEVEL_BUTTON_SIZE + LEVEL_GRID_SPACING));
    return std::clamp(columns, 1, MAX_COLUMNS);
}

// A row of n buttons has n - 1 gaps, so one gap is added to the width before dividing. With width
// 1000, side 200 and gap 20, 1020 / 220 gives 4: four take 860, five would need 1080. One column
// is the least, even if it does not fit.
int CampaignPanel::fitting_columns(int columns, double width, double side, double gap) {
    const int fit = static_cast<int>((width + gap) / (side + gap));
    return std::max(1, std::min(columns, fit));
}

// Reads the Screen service through the tree, so the panel must be in the tree first.
double CampaignPanel::_unit() const { return MenuMetrics::unit(tree()->service<Screen>()); }

// The right and bottom offsets are negative because the content is anchored to the full rectangle,
// and there inward means back from the far edges.
void CampaignPanel::_apply_margins() {
    const double m = MARGIN * _unit();
    content().set_offsets(m, m / 2, -m, -m / 2);
}

void CampaignPanel::update_column_count() {
    const double viewport_width = tree() ? tree()->service<Viewport>().size().x : 0.0;
    // The width the scrolling area is given: the panel's less its margins. The area's own width
    // would also hold a grid wider than the screen, and so never shrink with it.
    const double unit = _unit();
    const double given = size().x > 0 ? size().x - 2 * MARGIN * unit : 0.0;
    // Never more buttons in a row than the screen holds: the buttons follow the screen's size.
    const double room = (given > 0 ? given : viewport_width) - ScrollContainer::SCROLLBAR_WIDTH;
    // column_count works with unscaled sizes and sets the wanted number; fitting_columns then
    // lowers it to what the scaled buttons allow.
    const int columns =
        fitting_columns(column_count(given, viewport_width), room, LEVEL_SIDE * unit, LEVEL_GAP * unit);
    if (columns == grid_->columns()) return;
    grid_->set_columns(columns);
    Log::info("Level grid columns updated to: " + std::to_string(columns) +
              " (viewport width: " + std::to_string(static_cast<int>(viewport_width)) + ")");
}

// The title is the second line of a file whose first line contains "Combrite level". An unreadable
// file, another first line or a blank title gives the file name without its extension.
std::string CampaignPanel::display_name(const std::string& level_file) {
    const auto text = FileSystem::read_text(std::string(LevelLaunch::LEVELS_FOLDER) + level_file);
    if (text) {
        const std::string_view all = *text;
        const auto first_end = all.find('\n');
        // Without a line break first_end is npos, and first_end + 1 would wrap to 0 and make the
        // header itself the title; the second test prevents that.
        if (all.substr(0, first_end).find("Combrite level") != std::string_view::npos &&
            first_end != std::string_view::npos) {
            const std::string_view rest = all.substr(first_end + 1);
            std::string name = trimmed(rest.substr(0, rest.find('\n')));
            if (!name.empty()) return name;
        }
    }
    return without_extension(level_file);
}

void CampaignPanel::build_grid(const std::vector<std::string>& level_files,
                               const std::map<std::string, bool>& level_progress) {
    for (const auto& child : grid_->children()) child->queue_free();
    update_column_count();
    const double unit = _unit();
    const double side = LEVEL_SIDE * unit;
    const int font = static_cast<int>(LEVEL_FONT_SIZE * unit);
    const AppTheme* theme = tree()->find_service<AppTheme>();
    for (std::size_t i = 0; i < level_files.size(); ++i) {
        const std::string& file = level_files[i];
        const bool completed = is_done(level_progress, file);
        // A level opens when the one before it is done, and the first is always open. With only
        // the first done, the second is open and the third locked. The level's own completion does
        // not unlock it.
        const bool locked = i > 0 && !is_done(level_progress, level_files[i - 1]);
        auto* button = grid_->add_child(std::make_unique<Button>("Level" + std::to_string(i + 1)));
        button->set_custom_minimum_size({side, side});
        button->set_focus_mode(FocusMode::NONE);
        if (theme) style_menu_button(*theme, *button, font, unit);
        if (locked) {
            button->set_text("🔒");
            button->set_disabled(true);
            // A locked level's file is not read, and its button gets no press handler.
            continue;
        }
        // A long title takes two lines rather than run past the button's edges.
        std::string text = std::to_string(i + 1);
        for (const std::string& line : Label::wrap_text(display_name(file), side * 0.85, font)) text += "\n" + line;
        // The star needs completion too: a perfect level not marked done shows neither sign.
        if (completed) text += perfect_levels_.contains(file) ? "\n✓ ★" : "\n✓";
        button->set_text(std::move(text));
        // The index and file name are captured by value, since the press comes after the loop has
        // ended. The index sent counts from 0, though the button shows i + 1.
        button->pressed.connect(*this, [this, i, file] { level_selected.emit(static_cast<int>(i), file); });
    }
}

void CampaignPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    // Outside the menu's drawn scale: sizes are multiplied by the unit here.
    const double unit = _unit();
    style_top_bar(theme, unit);
    // Must stay the same gap that update_column_count passes to fitting_columns, or the computed
    // row no longer matches the drawn one.
    grid_->set_separation(LEVEL_GAP * unit, LEVEL_GAP * unit);
    _apply_margins();
}

}  // namespace combrite
