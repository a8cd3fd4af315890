// Building, showing and closing a message dialog.
#include "gui/MessageDialog.hpp"

#include "core/SceneTree.hpp"
#include "draw/Painter.hpp"
#include "gui/DefaultLook.hpp"
#include "gui/GuiInput.hpp"

namespace combrite {

// Builds a hidden full-screen control with a centred panel, and reports the user's choice through
// confirmed or canceled. popup_centered copies the dialog's look to the panel and title, sizes the
// panel, shows the dialog and registers it as modal with GuiInput; _close undoes the last two. The
// OK button and Enter lead to _confirm, Escape and a back request to _cancel. Child pointers are
// non-owning, as the tree of children owns the controls.
MessageDialog::MessageDialog(std::string name) : Control(std::move(name)) {
    set_visible(false);
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    z_index = Z_INDEX;
    set_mouse_filter(MouseFilter::STOP);

    panel_ = add_child(std::make_unique<PanelContainer>("Panel"));
    panel_->set_anchors_and_offsets_preset(LayoutPreset::CENTER);
    StyleBoxFlat look = DefaultLook::panel();
    look.set_content_margin_all(16);
    panel_->add_theme_stylebox_override(StyleSlot::PANEL, look);
    auto* column = panel_->add_child(std::make_unique<VBoxContainer>("Column"));
    column->set_separation(12);
    title_label_ = column->add_child(std::make_unique<Label>("Title"));
    title_label_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    title_label_->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, 22);
    text_label_ = column->add_child(std::make_unique<Label>("Text"));
    text_label_->set_autowrap(true);
    text_label_->set_size_flags_vertical(SIZE_EXPAND_FILL);
    text_label_->hide();  // until there is a text
    content_ = column->add_child(std::make_unique<VBoxContainer>("Content"));
    content_->set_size_flags_vertical(SIZE_EXPAND_FILL);
    buttons_ = column->add_child(std::make_unique<HBoxContainer>("Buttons"));
    buttons_->set_alignment(BoxContainer::Alignment::CENTER);
    buttons_->set_separation(16);
    ok_button_ = buttons_->add_child(std::make_unique<Button>("OkButton", "OK"));
    ok_button_->set_focus_mode(FocusMode::NONE);
    ok_button_->set_custom_minimum_size({100, BUTTON_HEIGHT});
    ok_button_->pressed.connect(*this, [this] { _confirm(); });
    // The pivot has to follow each size change, or set_panel_scale would scale the panel about a
    // stale point instead of its centre.
    panel_->resized.connect(*this, [this] { panel_->pivot_offset = panel_->size() / 2.0; });
}

void MessageDialog::set_panel_scale(double factor) { panel_->scale = {factor, factor}; }

Button* MessageDialog::add_button(std::string name, std::string text) {
    // content_ owns the new button; the caller gets a plain pointer to connect its own action, and
    // pressing it does not close the dialog by itself.
    Button* button = content_->add_child(std::make_unique<Button>(std::move(name), std::move(text)));
    button->set_focus_mode(FocusMode::NONE);
    button->set_custom_minimum_size({0, BUTTON_HEIGHT});
    return button;
}

void MessageDialog::set_text(std::string text) {
    text_label_->set_text(std::move(text));
    text_label_->set_visible(!text_label_->text().empty());
}

void MessageDialog::popup_centered(Vec2 min_size) {
    // Overrides are copied at each popup, so one set on the dialog while it is open shows only
    // after the next call.
    if (const StyleBoxFlat* look = get_theme_stylebox_override(StyleSlot::PANEL)) {
        panel_->add_theme_stylebox_override(StyleSlot::PANEL, *look);
    }
    if (auto c = get_theme_color_override(ColorSlot::TITLE_COLOR)) title_label_->add_theme_color_override(ColorSlot::FONT_COLOR, *c);
    if (auto s = get_theme_font_size_override(FontSizeSlot::TITLE_FONT_SIZE)) title_label_->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, *s);
    panel_->set_custom_minimum_size(min_size);
    // Offsets are measured from the centre anchor: a minimum of 300x200 gives -150, -100, 150,
    // 100.
    panel_->set_offsets(-min_size.x / 2, -min_size.y / 2, min_size.x / 2, min_size.y / 2);
    set_visible(true);
    // Outside a tree there is no GuiInput to reach; on_ready then registers the dialog, which is
    // already visible.
    if (tree()) {
        GuiInput& gui = tree()->service<GuiInput>();
        // Focus is dropped so that a control behind the dialog does not keep it.
        gui.set_focus(nullptr);
        gui.push_modal(*this);
    }
}

void MessageDialog::on_ready() {
    Control::on_ready();
    if (is_visible()) tree()->service<GuiInput>().push_modal(*this);
}

void MessageDialog::_close() {
    set_visible(false);
    if (tree()) tree()->service<GuiInput>().remove_modal(*this);
}

void MessageDialog::_confirm() {
    // Closing comes before the signal, so a handler finds the dialog closed and can pop it up
    // again without that being undone here.
    _close();
    confirmed.emit();
}

void MessageDialog::_cancel() {
    _close();
    canceled.emit();
}

bool MessageDialog::_gui_input(InputEvent& event, Vec2) {
    if (const auto* k = event.get<KeyEvent>()) {
        // Releases and repeats are swallowed without effect, so an Enter still held down from
        // opening the dialog does not confirm it through its repeats.
        if (!k->pressed || k->echo) return true;
        if (k->key == Key::ENTER || k->key == Key::KP_ENTER) _confirm();
        else if (k->key == Key::ESCAPE) _cancel();
        return true;
    }
    if (event.is<BackRequestEvent>()) {
        _cancel();
        return true;
    }
    return event.has_position();  // the backdrop swallows the pointer
}

void MessageDialog::draw(Painter& painter) {
    _begin_draw(painter);
    painter.fill_rect({{0, 0}, size()}, BACKDROP);
}

}  // namespace combrite
