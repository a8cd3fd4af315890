// The campaign grid: column count, titles, locks and check marks.
#include "CampaignPanel.hpp"

#include "AppTheme.hpp"
#include "Button.hpp"
#include "CenterContainer.hpp"
#include "FileSystem.hpp"
#include "GameManager.hpp"
#include "GridContainer.hpp"
#include "Log.hpp"
#include "PanelContainer.hpp"
#include "SceneTree.hpp"
#include "ScrollContainer.hpp"
#include "UIScaler.hpp"
#include "VBoxContainer.hpp"
#include "Viewport.hpp"

namespace combrite {

namespace {

// Fills a scrolling grid with one button per campaign level and reports the chosen one through
// level_selected. build_grid drops the old buttons, settles the column count from the panel's
// width, then walks the files in order, since whether a level is open depends on the file before
// it. An open level shows its number and the name read from its file, with a check mark once done.
// The constructor makes the grid that the other methods work on.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

// Only the last dot counts: "a.b.txt" gives "a.b", and a name without a dot stays whole.
std::string without_extension(const std::string& file) {
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

bool is_done(const std::map<std::string, bool>& progress, const std::string& file) {
    auto it = progress.find(file);
    // A file without an entry counts as not done.
    return it != progress.end() && it->second;
}

}  // namespace

CampaignPanel::CampaignPanel() : MenuPanel("CampaignPanel", "campaign", "main", "Campaign") {
    // The grid takes the whole screen less a margin; it is never scaled.
    content().set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    // The right and bottom offsets are negative because they are measured from the far edges, so
    // they pull the content inwards.
    content().set_offsets(MARGIN, MARGIN / 2, -MARGIN, -MARGIN / 2);
    scroll_ = column().add_child(std::make_unique<ScrollContainer>("LevelScroll"));
    scroll_->set_size_flags_vertical(SIZE_EXPAND_FILL);
    auto* centre = scroll_->add_child(std::make_unique<CenterContainer>("GridCentre"));
    centre->set_mouse_filter(MouseFilter::IGNORE);
    grid_ = centre->add_child(std::make_unique<GridContainer>("LevelGrid"));
    grid_->set_mouse_filter(MouseFilter::IGNORE);
    grid_->set_columns(3);
}

int CampaignPanel::column_count(double scroll_width, double viewport_width) {
    // A scroll width of 0 means that the panel has no size yet; the viewport's width less 160
    // stands in for it.
    double available = scroll_width > 0 ? scroll_width : viewport_width - 160.0;
    available -= 40.0;
    const int columns = static_cast<int>(available / (LEVEL_BUTTON_SIZE + LEVEL_GRID_SPACING));
    // A width too small for one button, even a negative one, still gives one column.
    return std::clamp(columns, 1, MAX_COLUMNS);
}

void CampaignPanel::update_column_count() {
    const double viewport_width = tree() ? tree()->service<Viewport>().size().x : 0.0;
    // The width the scrolling area is given: the panel's less its margins. The area's own width
    // would also hold a grid wider than the screen, and so never shrink with it.
    const double given = size().x > 0 ? size().x - 2 * MARGIN : 0.0;
    const int columns = column_count(given, viewport_width);
    if (columns == grid_->columns()) return;
    grid_->set_columns(columns);
    Log::info("Level grid columns updated to: " + std::to_string(columns) +
              " (viewport width: " + std::to_string(static_cast<int>(viewport_width)) + ")");
}

std::string CampaignPanel::display_name(const std::string& level_file) {
    const auto text = FileSystem::read_text(std::string(GameManager::LEVELS_FOLDER) + level_file);
    if (text) {
        const std::string_view all = *text;
        const auto first_end = all.find('\n');
        if (all.substr(0, first_end).find("Combrite level") != std::string_view::npos &&
            first_end != std::string_view::npos) {
            // This relies on the npos check above: npos + 1 wraps to 0, and the header line itself
            // would become the name.
            const std::string_view rest = all.substr(first_end + 1);
            // With no further line break the rest of the file is taken. Trimming also removes the
            // carriage return of a Windows line end.
            std::string name = trimmed(rest.substr(0, rest.find('\n')));
            if (!name.empty()) return name;
        }
    }
    // Reached when the file cannot be read, lacks the header in its first line, or has a blank
    // second line.
    return without_extension(level_file);
}

void CampaignPanel::build_grid(const std::vector<std::string>& level_files,
                               const std::map<std::string, bool>& level_progress) {
    for (const auto& child : grid_->children()) child->queue_free();
    update_column_count();
    const UIScaler* scaler = UIScaler::instance();
    // Its default values are those of the reference screen, so the buttons get usable sizes when
    // no scaler exists.
    const UIScaler reference;
    const UIScaler& s = scaler ? *scaler : reference;
    const double side = s.percent_height(LEVEL_BUTTON_HEIGHT_PERCENT);
    const AppTheme* theme = AppTheme::instance();
    for (std::size_t i = 0; i < level_files.size(); ++i) {
        const std::string& file = level_files[i];
        const bool completed = is_done(level_progress, file);
        // The first level is open from the start. With only the first file done, the second is
        // open and the third locked. A level already done is still locked if the one before it is
        // not.
        const bool locked = i > 0 && !is_done(level_progress, level_files[i - 1]);
        auto* button = grid_->add_child(std::make_unique<Button>("Level" + std::to_string(i + 1)));
        button->set_custom_minimum_size({side, side});
        button->set_focus_mode(FocusMode::NONE);
        if (theme) style_menu_button(*theme, *button, s.font_size(LEVEL_FONT_SIZE));
        if (locked) {
            button->set_text("🔒");
            button->set_disabled(true);
            // Leaves before the name is read and the handler connected, so a locked button neither
            // shows its title nor selects a level.
            continue;
        }
        std::string text = std::to_string(i + 1) + "\n" + display_name(file);
        if (completed) text += "\n✓";
        button->set_text(std::move(text));
        // The index and the file name are captured by value, because the button outlives the
        // caller's list. The index counts from 0, while the label counts from 1.
        button->pressed.connect(*this, [this, i, file] { level_selected.emit(static_cast<int>(i), file); });
    }
}

void CampaignPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    // Outside the menu scale: the top bar follows the screen itself.
    const UIScaler* scaler = UIScaler::instance();
    // Without a scaler the sizes are those of the reference screen.
    const double unit = scaler ? scaler->scale_uniform : 1.0;
    style_top_bar(theme, unit, scaled_font(BUTTON_FONT_SIZE));
    grid_->set_separation(LEVEL_GRID_SPACING * unit / 1.5, LEVEL_GRID_SPACING * unit / 1.5);
}

}  // namespace combrite
