// The list item's controls, its frames and its labels' look.
#include "menu/CommunityListItem.hpp"

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/CutLabel.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/Label.hpp"
#include "gui/MarginContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "menu/MenuMetrics.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

namespace {

// The parent owns the new control and the returned pointer only borrows it. Ignoring the mouse
// here keeps boxes and labels from catching a tap meant for the cover, which is therefore made
// without this helper.
template <typename T, typename... Args>
T* make(Node& parent, Args&&... args) {
    T* made = parent.add_child(std::make_unique<T>(std::forward<Args>(args)...));
    made->set_mouse_filter(Control::MouseFilter::IGNORE);
    return made;
}

// Menu units to pixels: the list is not drawn scaled.
int scaled(int reference_size, double unit) { return static_cast<int>(reference_size * unit); }

// True for the second and later bytes of a UTF-8 character (binary 10xxxxxx). Counting the bytes
// for which it is false counts characters: "é" is C3 A9 and counts once.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The level must not be null, as its fields are read at once. The parameter is empty after the
// move, so the body reads level_ instead. With no theme the item gets neither label styles nor a
// frame until apply_theme or one of the frame setters is called.
CommunityListItem::CommunityListItem(std::shared_ptr<const LevelData> level, const AppTheme* theme, double unit)
    : PanelContainer("CommunityItem"), level_(std::move(level)) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_custom_minimum_size({0, MIN_HEIGHT * unit});
    auto* margins = make<MarginContainer>(*this, "Margins");
    margins->set_margins(15, 10, 15, 10);
    auto* row = make<HBoxContainer>(*margins, "Row");
    row->set_separation(15);
    auto* info = make<VBoxContainer>(*row, "Info");
    info->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    title_ = make<CutLabel>(*info, "TitleLabel", TITLE_LINES, shown_text(level_->title));
    author_ = make<CutLabel>(*info, "AuthorLabel", 1, "by " + shown_text(level_->author));
    // pack_ stays null for a single level, as difficulty_ does for an empty difficulty, so no
    // empty label takes up room in the layout. Code that uses either must test it first.
    if (level_->level_texts.size() > 1) pack_ = make<Label>(*info, "PackLabel", pack_text(level_->level_texts.size()));
    if (!level_->difficulty.empty()) {
        difficulty_ = make<Label>(*row, "DifficultyLabel", level_->difficulty);
        difficulty_->set_vertical_alignment(VerticalAlignment::CENTER);
    }
    auto* stats = make<VBoxContainer>(*row, "Stats");
    upvotes_ = make<Label>(*stats, "UpvotesLabel", "▲ " + std::to_string(level_->upvotes));
    comments_ = make<Label>(*stats, "CommentsLabel", "💬 " + std::to_string(level_->comments));
    // Added last, so it lies over the rest and takes the taps.
    cover_ = add_child(std::make_unique<Button>("Cover"));
    cover_->set_flat(true);  // draws nothing: the frame below shows through
    cover_->set_focus_mode(FocusMode::NONE);
    cover_->pressed.connect(*this, [this] { pressed.emit(); });
    if (theme) {
        _style_labels(*theme, unit);
        set_normal_frame(*theme, unit);
    }
}

std::string CommunityListItem::pack_text(std::size_t level_count) {
    return level_count > 1 ? "📦 " + std::to_string(level_count) + " levels" : "";
}

// Copies byte by byte but counts by character, so multi-byte text gets the same number of visible
// characters as plain ASCII.
std::string CommunityListItem::shown_text(std::string_view text) {
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The limit is tested on a character's first byte, so a cut never splits a character. A
        // text of exactly 300 characters comes back whole; at the first byte of the 301st, the 300
        // before it are returned with "…".
        if (!is_continuation(c) && ++chars > MAX_SHOWN_CHARS) return shown + "…";
        shown += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    }
    return shown;
}

bool CommunityListItem::has_selected_frame() const { return selected_; }

// Frames in menu units: the list is not drawn scaled, so they grow with the screen here.
void CommunityListItem::set_normal_frame(const AppTheme& theme, double unit) {
    // apply_theme reads this flag to decide which frame to build again, so it has to change
    // together with the frame.
    selected_ = false;
    StyleBoxFlat frame = theme.create_panel_style();
    frame.set_border_width_all(NORMAL_BORDER);
    add_theme_stylebox_override(StyleSlot::PANEL, frame.scaled(unit));
}

void CommunityListItem::set_selected_frame(const AppTheme& theme, double unit) {
    selected_ = true;
    StyleBoxFlat frame = theme.create_panel_style();
    frame.set_border_width_all(SELECTED_BORDER);
    frame.border_color = theme.COLOR_ACCENT_PRIMARY();
    add_theme_stylebox_override(StyleSlot::PANEL, frame.scaled(unit));
}

// Needs the item to be in the tree, since the unit comes from the Screen service; the constructor
// is handed its unit because it runs before that.
void CommunityListItem::apply_theme(const AppTheme& theme) {
    const double unit = MenuMetrics::unit(tree()->service<Screen>());
    _style_labels(theme, unit);
    if (has_selected_frame()) {
        set_selected_frame(theme, unit);
        return;
    }
    // Not left to set_normal_frame, which does not set the corner radius.
    StyleBoxFlat frame = theme.create_panel_style();
    frame.set_border_width_all(NORMAL_BORDER);
    frame.set_corner_radius_all(THEMED_CORNER_RADIUS);
    add_theme_stylebox_override(StyleSlot::PANEL, frame.scaled(unit));
}

// Font sizes are cut to whole pixels: 22 units at a unit of 1.3 give 28.6, so 28.
void CommunityListItem::_style_labels(const AppTheme& theme, double unit) {
    // No text below the body size (22 units: 2.2 mm on a phone).
    theme.style_label(*title_, scaled(26, unit), theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*author_, scaled(22, unit), theme.COLOR_TEXT_MUTED());
    if (pack_) theme.style_label(*pack_, scaled(22, unit), theme.COLOR_ACCENT_PRIMARY());
    if (difficulty_) theme.style_label(*difficulty_, scaled(22, unit), theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*upvotes_, scaled(22, unit), theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*comments_, scaled(22, unit), theme.COLOR_TEXT_SECONDARY());
}

}  // namespace combrite
