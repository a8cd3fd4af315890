// The Community panel's controls, its list of posts and page buttons, and its look.
#include "menu/CommunityPanel.hpp"

#include <algorithm>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/Label.hpp"
#include "gui/LineEdit.hpp"
#include "gui/MessageDialog.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "menu/CommunityListItem.hpp"
#include "menu/MenuMetrics.hpp"
#include "presentation/AppTheme.hpp"
#include "shared/MenuState.hpp"

namespace combrite {

namespace {

// Page buttons are known by their caption alone, so one that is given another text is no longer
// found or removed.
bool is_page_button(const Control* element) {
    const auto* button = dynamic_cast<const Button*>(element);
    return button && (button->text() == CommunityPanel::LOAD_MORE_TEXT || button->text() == CommunityPanel::LOADING_TEXT);
}

// Menu units to pixels: the panel is not drawn scaled.
int px(double units, double unit) { return static_cast<int>(units * unit); }

}  // namespace

CommunityPanel::CommunityPanel() : MenuPanel("CommunityPanel", MenuState::COMMUNITY, MenuState::EXTRA, "Community") {
    // The list takes the whole screen less a margin; it is never scaled.
    content().set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    subtitle_ = column().add_child(std::make_unique<Label>("SubtitleLabel", "Levels shared by players"));
    subtitle_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    auto* controls = column().add_child(std::make_unique<HBoxContainer>("Controls"));
    controls->set_separation(COLUMN_SEPARATION);
    search_ = controls->add_child(std::make_unique<LineEdit>("SearchBox"));
    search_->set_placeholder_text("Search levels...");
    search_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    new_ = add_button(*controls, "NewButton", "New");
    top_ = add_button(*controls, "TopButton", "Top");
    // Added between the controls and the list, so the line shows above the posts; it stays hidden
    // until _show_status has something to say.
    status_row_ = column().add_child(std::make_unique<HBoxContainer>("StatusRow"));
    status_row_->set_separation(COLUMN_SEPARATION);
    status_ = status_row_->add_child(std::make_unique<Label>("StatusLabel"));
    status_->set_autowrap(true);
    status_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    status_->set_vertical_alignment(VerticalAlignment::CENTER);
    retry_ = add_button(*status_row_, "RetryButton", "Retry");
    status_row_->hide();
    scroll_ = column().add_child(std::make_unique<ScrollContainer>("LevelScroll"));
    scroll_->set_size_flags_vertical(SIZE_EXPAND_FILL);
    list_ = scroll_->add_child(std::make_unique<VBoxContainer>("LevelList"));
    list_->set_mouse_filter(MouseFilter::IGNORE);
    list_->set_separation(10);
    play_ = add_button(column(), "PlayButton", "▶ Play");
    play_->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    // No post is selected at first. This class does not enable the button itself; that is done
    // through play_button().
    play_->set_disabled(true);

    new_->pressed.connect(*this, [this] { sort_changed.emit("new"); });
    top_->pressed.connect(*this, [this] { sort_changed.emit("top"); });
    search_->text_submitted.connect(*this, [this](const std::string& text) { search_submitted.emit(text); });
    play_->pressed.connect(*this, [this] { play_pressed.emit(); });
    retry_->pressed.connect(*this, [this] { retry_pressed.emit(); });
}

// Clearing the old failure lets "Loading..." take its place, because _show_status puts a failure
// first.
void CommunityPanel::request_started() {
    ++pending_;
    failure_.clear();
    _show_status();
}

void CommunityPanel::request_answered() {
    // Held at 0 so that an answer without a matching start does no lasting harm: at -1 the next
    // request would bring the count only to 0, and its "Loading..." would not show.
    pending_ = std::max(0, pending_ - 1);
    failure_.clear();
    _show_status();
}

// The failure shows even while other requests are pending. An empty line would count as no
// failure, leaving the Retry button hidden.
void CommunityPanel::request_failed(const std::string& line) {
    pending_ = std::max(0, pending_ - 1);
    failure_ = line;
    _show_status();
}

// Works out the whole status row from failure_, pending_ and the captions in the list. It runs
// only from the three request methods, so a list button's caption must be changed to "Loading..."
// before request_started is called, or both would say it.
void CommunityPanel::_show_status() {
    const std::vector<Control*> elements = list_elements();
    const bool button_says_loading = std::ranges::any_of(elements, [](const Control* e) {
        const auto* button = dynamic_cast<const Button*>(e);
        return button && button->text() == LOADING_TEXT;
    });
    // Example: two requests start (pending 2) and the row says "Loading..."; one fails (pending 1)
    // and its line shows with Retry; the other is answered (pending 0), which clears the failure
    // and hides the row.
    const bool loading = failure_.empty() && pending_ > 0 && !button_says_loading;
    status_->set_text(loading ? LOADING_TEXT : failure_);
    retry_->set_visible(!failure_.empty());
    status_row_->set_visible(loading || !failure_.empty());
}

// Also false while the panel itself is hidden, whatever the row's own state.
bool CommunityPanel::status_shown() const { return status_row_->is_visible_in_tree(); }
std::string CommunityPanel::status_text() const { return status_->text(); }

// Elements given to queue_free remain children for a while. Leaving them out here lets the list be
// cleared and filled again at once without the old posts being counted, styled or selected.
std::vector<Control*> CommunityPanel::list_elements() const {
    std::vector<Control*> elements;
    for (const auto& child : list_->children()) {
        if (auto* control = dynamic_cast<Control*>(child.get()); control && !control->is_queued_for_deletion()) {
            elements.push_back(control);
        }
    }
    return elements;
}

std::vector<CommunityListItem*> CommunityPanel::items() const {
    std::vector<CommunityListItem*> found;
    for (Control* element : list_elements()) {
        if (auto* item = dynamic_cast<CommunityListItem*>(element)) found.push_back(item);
    }
    return found;
}

// Walks a separate vector of pointers and only queues the deletions, so the list's children do not
// change under the loop.
void CommunityPanel::clear_list() {
    for (Control* element : list_elements()) element->queue_free();
}

// The panel must be in the tree, as the unit comes from the Screen service. The theme may be
// missing; the item is then left unstyled until apply_theme reaches it.
void CommunityPanel::add_item(std::shared_ptr<const LevelData> level) {
    auto* item = list_->add_child(std::make_unique<CommunityListItem>(std::move(level), tree()->find_service<AppTheme>(),
                                                                       MenuMetrics::unit(tree()->service<Screen>())));
    // Capturing the bare pointer works because the signal belongs to the item: it can only be
    // emitted while the item exists.
    item->pressed.connect(*this, [this, item] { level_selected.emit(item->level(), item); });
}

// Sized and styled here because apply_theme reaches only the elements already in the list when it
// runs.
void CommunityPanel::add_load_more_button() {
    Button* button = add_button(*list_, "LoadMoreButton", LOAD_MORE_TEXT);
    const double unit = MenuMetrics::unit(tree()->service<Screen>());
    button->set_custom_minimum_size({0, LOAD_MORE_HEIGHT * unit});
    if (const AppTheme* theme = tree()->find_service<AppTheme>()) style_menu_button(*theme, *button, px(BUTTON_FONT_SIZE, unit), unit);
    button->pressed.connect(*this, [this] { load_more_pressed.emit(); });
}

void CommunityPanel::remove_page_buttons() {
    for (Control* element : list_elements()) {
        if (is_page_button(element)) element->queue_free();
    }
}

// Skips a button that says "Loading...", so nullptr can also mean that the next page is already on
// its way.
Button* CommunityPanel::first_load_more_button() const {
    for (Control* element : list_elements()) {
        auto* button = dynamic_cast<Button*>(element);
        if (button && button->text().starts_with("Load More")) return button;
    }
    return nullptr;
}

// The selected item is told apart by address, so two posts with equal contents are not both
// marked. With no theme nothing changes, not even the items' own record of being selected.
void CommunityPanel::show_selection(const CommunityListItem& selected) {
    const AppTheme* theme = tree()->find_service<AppTheme>();
    if (!theme) return;
    const double unit = MenuMetrics::unit(tree()->service<Screen>());
    for (CommunityListItem* item : items()) {
        if (item == &selected) item->set_selected_frame(*theme, unit);
        else item->set_normal_frame(*theme, unit);
    }
}

void CommunityPanel::show_parse_error() {
    // One dialog at a time: the pointer stays set until the callback below clears it, and calls
    // made meanwhile do nothing.
    if (parse_error_) return;
    parse_error_ = &show_message(*this, "ParseErrorDialog", "Parse Error", "No valid Combrite levels found in this post.",
                                 [this] { parse_error_ = nullptr; });
}

void CommunityPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    // Outside the menu's drawn scale: sizes are multiplied by the unit here.
    const double unit = MenuMetrics::unit(tree()->service<Screen>());
    style_top_bar(theme, unit);
    const double m = MARGIN * unit;
    // The right and bottom offsets are negative because they are measured from the far edges of
    // the full rectangle. At a unit of 2 the margins are 48 pixels at the sides and 24 above and
    // below.
    content().set_offsets(m, m / 2, -m, -m / 2);
    theme.style_label(*subtitle_, px(SUBTITLE_FONT_SIZE, unit), theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*status_, px(DESC_FONT_SIZE, unit), theme.COLOR_TEXT_SECONDARY());
    for (Button* button : {new_, top_, play_, retry_}) {
        style_menu_button(theme, *button, px(BUTTON_FONT_SIZE, unit), unit);
        button->set_custom_minimum_size(Vec2{110, BACK_BUTTON_SIZE} * unit);
    }
    search_->set_custom_minimum_size({0, BACK_BUTTON_SIZE * unit});
    style_text_field(theme, *search_, px(BUTTON_FONT_SIZE, unit), unit);
    // Posts and page buttons are restyled in place, so the list keeps its contents and its
    // selection through a theme change.
    for (Control* element : list_elements()) {
        if (auto* item = dynamic_cast<CommunityListItem*>(element)) item->apply_theme(theme);
        else if (auto* button = dynamic_cast<Button*>(element)) style_menu_button(theme, *button, px(BUTTON_FONT_SIZE, unit), unit);
    }
}

}  // namespace combrite
