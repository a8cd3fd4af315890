// The help overlay's backdrop, panel, list and Close button.
#include "play/HelpOverlay.hpp"

#include <algorithm>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/CenterContainer.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "play/PlayButtons.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

namespace {
// Used twice in apply_theme: as the panel's content margin, and doubled when the text's width
// limit is worked out.
constexpr double PANEL_PADDING = 24.0;
constexpr double BUTTON_INSET = 16.0;
}  // namespace

// Builds the whole tree once and leaves it hidden. The members are plain pointers to children the
// tree owns, so they last as long as the overlay does. Colours, fonts and sizes come later, from
// apply_theme.
HelpOverlay::HelpOverlay() : Control("HelpOverlay") {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
    // Added before the centred panel, so it lies beneath it. Being a button over the full area, it
    // turns a press beside the panel into a close.
    background_ = add_child(std::make_unique<Button>("Background", ""));
    background_->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    background_->set_focus_mode(FocusMode::NONE);
    auto* centre = add_child(std::make_unique<CenterContainer>("Centre"));
    centre->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    // This container also spans the full area, above the backdrop. If it took the mouse, presses
    // beside the panel would not reach the Background button.
    centre->set_mouse_filter(MouseFilter::IGNORE);
    panel_ = centre->add_child(std::make_unique<PanelContainer>("HelpPanel"));
    auto* column = panel_->add_child(std::make_unique<VBoxContainer>("Column"));
    column->set_separation(16);
    title_ = column->add_child(std::make_unique<Label>("TitleLabel", "Controls"));
    title_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    controls_ = column->add_child(std::make_unique<Label>("ControlsLabel"));
    controls_->set_autowrap(true);
    close_ = column->add_child(std::make_unique<Button>("CloseButton", "Close"));
    close_->set_focus_mode(FocusMode::NONE);
    close_->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    background_->pressed.connect(*this, [this] { close(); });
    close_->pressed.connect(*this, [this] { close(); });
    hide();
}

void HelpOverlay::set_controls(const std::string& lines) { controls_->set_text(lines); }
std::string HelpOverlay::controls_text() const { return controls_->text(); }
void HelpOverlay::open() { show(); }
void HelpOverlay::close() {
    // Closing a hidden overlay does nothing, so closed is sent once for each time it was open.
    // Hiding comes before the signal, so listeners already see is_open() as false.
    if (!is_open()) return;
    hide();
    closed.emit();
}

// Needs the overlay in the tree, for the Screen service, and the controls text already set,
// because the panel's width is measured from it. After set_controls, the width stays as it was
// until this runs again.
void HelpOverlay::apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics, double width) {
    // A plain white backdrop, so the tint alone gives it its colour, as the pause menu's.
    StyleBoxFlat white;
    white.bg_color = {1, 1, 1, 1};
    white.set_border_width_all(0);
    for (StyleSlot state : {StyleSlot::NORMAL, StyleSlot::HOVER, StyleSlot::PRESSED}) background_->add_theme_stylebox_override(state, white);
    background_->modulate = theme.COLOR_BG_MEDIUM().with_alpha(0.95);
    StyleBoxFlat panel = theme.create_panel_style();
    panel.set_content_margin_all(PANEL_PADDING);
    panel_->add_theme_stylebox_override(StyleSlot::PANEL, PlayButtons::scaled(panel, tree()->service<Screen>()));
    theme.style_label(*title_, metrics.settings_title_font, theme.COLOR_ACCENT_PRIMARY());
    theme.style_label(*controls_, metrics.help_font, theme.COLOR_TEXT_PRIMARY());
    double longest = 0;
    // The huge wrap width leaves only the text's own line breaks, so each measured line has its
    // natural length.
    for (const std::string& line : Label::wrap_text(controls_->text(), 1e9, metrics.help_font)) {
        longest = std::max(longest, Control::measure_text(line, metrics.help_font).x);
    }
    // With a width of 400 the limit is 400 - 48 = 352: a longest line of 300 gives 301, while one
    // of 500 gives 352 and wraps.
    controls_->set_custom_minimum_size({std::min(width - 2 * PANEL_PADDING, longest + 1), 0});
    PlayButtons::style(theme, *close_, metrics.menu_font);
    StyleBoxFlat face = theme.create_button_style_normal();
    face.content_margin_left = face.content_margin_right = BUTTON_INSET;
    // Set after PlayButtons::style, so this wider face is the one that stays for the normal state.
    close_->add_theme_stylebox_override(StyleSlot::NORMAL, PlayButtons::scaled(face, tree()->service<Screen>()));
    close_->set_custom_minimum_size(metrics.panel_button);
}

}  // namespace combrite
