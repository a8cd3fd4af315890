// The failed save's line: its text from the save document, its place and its look.
#include "menu/SaveNotice.hpp"

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/Label.hpp"
#include "menu/MenuMetrics.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/ScreenDensity.hpp"
#include "services/SaveDocument.hpp"

namespace combrite {

// Shows the current save problem as a line of text and hides itself when there is none.
// SaveDocument holds the text; on_ready subscribes to its change signal, and _show_problem copies
// the text into the label and sets the visibility from it. A flat, captionless button lies with
// the label in the container, and pressing it only hides the notice, leaving the problem itself in
// SaveDocument.
SaveNotice::SaveNotice() : PanelContainer("SaveNotice") {
    set_mouse_filter(MouseFilter::IGNORE);
    label_ = add_child(std::make_unique<Label>("SaveProblemLabel"));
    label_->set_autowrap(true);
    label_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    label_->set_vertical_alignment(VerticalAlignment::CENTER);
    cover_ = add_child(std::make_unique<Button>("Cover"));
    cover_->set_flat(true);
    cover_->set_focus_mode(FocusMode::NONE);
    cover_->pressed.connect(*this, [this] { hide(); });
    hide();
}

void SaveNotice::on_ready() {
    PanelContainer::on_ready();
    SaveDocument::problem_changed().connect(*this, [this] { _show_problem(); });
    // A problem from before this node was ready sent it no signal, so the present state is read
    // once by hand.
    _show_problem();
}

const std::string& SaveNotice::text() const { return label_->text(); }

void SaveNotice::_show_problem() {
    const std::string& problem = SaveDocument::problem();
    label_->set_text(problem);
    set_visible(!problem.empty());
}

void SaveNotice::apply_theme(const AppTheme& theme) {
    const double unit = MenuMetrics::unit(tree()->service<Screen>());
    const double margin = MARGIN * unit;
    // Along the bottom edge, growing upward with its lines.
    set_anchors(0, 1, 1, 1);
    // Top and bottom edge both sit one margin above the screen's lower edge, so the rectangle has
    // no height of its own and the content's minimum size opens it upward.
    set_offsets(margin, -margin, -margin, -margin);
    set_grow_direction(GrowDirection::END, GrowDirection::BEGIN);
    label_->set_custom_minimum_size({0, ScreenDensity::of(tree()->service<Screen>()).touch_px()});  // a finger taps it away
    StyleBoxFlat look = theme.create_panel_style();
    look.border_color = theme.COLOR_ACCENT_PRIMARY();
    look.set_content_margin_all(margin);
    add_theme_stylebox_override(StyleSlot::PANEL, look);
    theme.style_label(*label_, static_cast<int>(FONT_SIZE * unit), theme.COLOR_TEXT_PRIMARY());
}

}  // namespace combrite
