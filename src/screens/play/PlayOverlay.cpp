// The backdrop, the centred panel and its column.
#include "play/PlayOverlay.hpp"

#include "gui/Button.hpp"
#include "gui/CenterContainer.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/VBoxContainer.hpp"

namespace combrite {

// Builds the whole overlay in one pass and keeps plain pointers to the parts its accessors hand
// out. The root and the centring container both ignore the mouse. That matters because the
// container fills the same rectangle as the backdrop and is added after it, so a press beside the
// panel still reaches the backdrop button.
PlayOverlay::PlayOverlay(std::string name, const char* panel_name) : Control(std::move(name)) {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
    backdrop_ = add_child(std::make_unique<Button>("Background"));
    backdrop_->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    // Without this the backdrop could take the keyboard focus from the panel's own controls.
    backdrop_->set_focus_mode(FocusMode::NONE);
    // A plain white look, so the tint alone gives the backdrop its colour.
    StyleBoxFlat white;
    white.bg_color = {1, 1, 1, 1};
    white.set_border_width_all(0);
    // Hover and press get the same box as the normal state, so the backdrop doesn't change its
    // look under the pointer.
    for (StyleSlot state : {StyleSlot::NORMAL, StyleSlot::HOVER, StyleSlot::PRESSED}) backdrop_->add_theme_stylebox_override(state, white);
    centre_ = add_child(std::make_unique<CenterContainer>("Centre"));
    centre_->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    centre_->set_mouse_filter(MouseFilter::IGNORE);
    panel_ = centre_->add_child(std::make_unique<PanelContainer>(panel_name));
    column_ = panel_->add_child(std::make_unique<VBoxContainer>("Column"));
    column_->set_separation(16);
    column_->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    column_->set_size_flags_vertical(SIZE_SHRINK_CENTER);
    hide();
}

}  // namespace combrite
