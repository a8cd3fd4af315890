// The Community panel: a subtitle, SearchBox with NewButton and TopButton, the scrolling
// LevelList of posts (each page followed by its "Load More..." button) and PlayButton. It shows
// what the menu hands it and reports presses; fetching and playing are the menu's.
#pragma once

#include <memory>

#include "menu/MenuPanel.hpp"
#include "services/LevelData.hpp"

namespace combrite {

class CommunityListItem;
class HBoxContainer;
class LineEdit;
class MessageDialog;
class ScrollContainer;

class CommunityPanel : public MenuPanel {
public:
    // In menu units; the panel is not drawn scaled, so they are multiplied by the unit.
    static constexpr double MARGIN = 24.0;
    static constexpr int SUBTITLE_FONT_SIZE = 22;
    static constexpr double LOAD_MORE_HEIGHT = 64.0;
    static constexpr const char* LOAD_MORE_TEXT = "Load More...";
    static constexpr const char* LOADING_TEXT = "Loading...";

    CommunityPanel();

    Signal<const std::string&> sort_changed;    // "new" or "top"
    Signal<const std::string&> search_submitted;
    Signal<> load_more_pressed;
    Signal<> play_pressed;
    Signal<> retry_pressed;
    Signal<std::shared_ptr<const LevelData>, CommunityListItem*> level_selected;

    // The line above the list: "Loading..." while a page is on its way (unless the list's own
    // button says so), else the last failure with its Retry button, else nothing.
    void request_started();
    void request_answered();
    void request_failed(const std::string& line);
    bool status_shown() const;
    std::string status_text() const;
    Button& retry_button() const { return *retry_; }

    // Discards every item and button of the list.
    void clear_list();
    void add_item(std::shared_ptr<const LevelData> level);
    void add_load_more_button();
    // Removes every "Loading..." and "Load More..." button.
    void remove_page_buttons();
    // The first button of the list whose caption begins with "Load More", or nullptr.
    Button* first_load_more_button() const;
    // Every item gets the normal frame and `selected` the selected one.
    void show_selection(const CommunityListItem& selected);
    // The "Parse Error" message dialog, centred over the panel.
    void show_parse_error();
    MessageDialog* parse_error_dialog() const { return parse_error_; }

    // What the list holds now, in order (elements on their way out not counted).
    std::vector<Control*> list_elements() const;
    std::vector<CommunityListItem*> items() const;

    ScrollContainer& level_scroll() const { return *scroll_; }
    LineEdit& search_box() const { return *search_; }
    Button& new_button() const { return *new_; }
    Button& top_button() const { return *top_; }
    Button& play_button() const { return *play_; }

    void apply_theme(const AppTheme& theme) override;

private:
    Label* subtitle_ = nullptr;
    LineEdit* search_ = nullptr;
    Button* new_ = nullptr;
    Button* top_ = nullptr;
    ScrollContainer* scroll_ = nullptr;
    VBoxContainer* list_ = nullptr;
    Button* play_ = nullptr;
    MessageDialog* parse_error_ = nullptr;
    HBoxContainer* status_row_ = nullptr;
    Label* status_ = nullptr;
    Button* retry_ = nullptr;
    int pending_ = 0;      // requests in flight
    std::string failure_;  // the last failure's line, until the next request or page

    void _show_status();
};

}  // namespace combrite
