// The frame every menu panel shares, its visibility and its look.
#include "menu/MenuPanel.hpp"

#include "anim/Timer.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/ColorRect.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/Label.hpp"
#include "gui/LineEdit.hpp"
#include "gui/MessageDialog.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/VBoxContainer.hpp"
#include "menu/MenuMetrics.hpp"
#include "presentation/AppTheme.hpp"

namespace combrite {

namespace {
// Builds the frame of a menu panel and looks after its two layers of visibility: the outer control
// is shown or hidden as a whole, while the fade works on the content alone. A delayed hide lets a
// fade finish before the outer control goes, and showing the panel again cancels it. The static
// styling methods give buttons and text fields one look in the panels and outside them, and
// show_message builds a dialog that cleans up after itself.
template <typename T, typename... Args>
T* make(Node& parent, Args&&... args) {
    return parent.add_child(std::make_unique<T>(std::forward<Args>(args)...));
}

// `c` laid over `under`: the same colour on that background, but opaque.
Color over(Color c, Color under) {
    // Each channel is mixed by the alpha of `c`: red 1.0 at alpha 0.5 over red 0.2 gives 0.5 + 0.1
    // = 0.6.
    return {c.r * c.a + under.r * (1 - c.a), c.g * c.a + under.g * (1 - c.a), c.b * c.a + under.b * (1 - c.a), 1.0};
}
}  // namespace

// The content has to exist before the fade is bound to it and before the column and top bar are
// put inside. The panel and its overlay cover the whole screen, so both are set to ignore the
// mouse.
MenuPanel::MenuPanel(std::string name, std::string_view state, std::string_view back_state, std::string title)
    : Control(std::move(name)), state_(state), back_state_(back_state) {
    set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
    dark_overlay_ = make<ColorRect>(*this, "DarkOverlay", Color{0, 0, 0, 0.5});
    dark_overlay_->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
    dark_overlay_->set_mouse_filter(MouseFilter::IGNORE);
    content_ = make<PanelContainer>(*this, "PanelBackground");
    content_->set_anchors_and_offsets_preset(LayoutPreset::CENTER);
    content_->set_grow_direction(GrowDirection::BOTH, GrowDirection::BOTH);
    fade_.emplace(*content_);
    column_ = make<VBoxContainer>(*content_, "Column");
    column_->set_separation(COLUMN_SEPARATION);
    top_bar_ = make<HBoxContainer>(*column_, "TopBar");
    back_button_ = add_button(*top_bar_, "BackButton", "←");
    title_label_ = make<Label>(*top_bar_, "TitleLabel", std::move(title));
    title_label_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    title_label_->set_vertical_alignment(VerticalAlignment::CENTER);
    title_label_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    // As wide as the back button, so the title stands in the middle of the bar.
    top_bar_balance_ = make<Control>(*top_bar_, "Balance");
    top_bar_balance_->set_mouse_filter(MouseFilter::IGNORE);
    back_button_->pressed.connect(*this, [this] { back_pressed.emit(); });
}

MenuPanel::~MenuPanel() = default;

void MenuPanel::on_ready() {
    Control::on_ready();
    // The pivot is a fixed point worked out from the size, so it would be off centre after any
    // later layout change without this.
    content_->resized.connect(*this, [this] { _centre_pivot(); });
}

Button* MenuPanel::add_button(Control& parent, const std::string& name, const std::string& text) {
    Button* button = make<Button>(parent, name, text);
    button->set_focus_mode(FocusMode::NONE);
    return button;
}

void MenuPanel::style_text_field(const AppTheme& theme, LineEdit& field, int font_size, double unit) {
    StyleBoxFlat look = theme.create_button_style_normal().scaled(unit);
    look.set_content_margin_all(12);
    field.add_theme_stylebox_override(StyleSlot::NORMAL, look);
    // The focus look is the normal one with only its border colour changed, so the field keeps its
    // shape when focus comes and goes.
    look.border_color = theme.COLOR_ACCENT_PRIMARY();
    field.add_theme_stylebox_override(StyleSlot::FOCUS, look);
    field.add_theme_color_override(ColorSlot::FONT_COLOR, theme.COLOR_TEXT_PRIMARY());
    field.add_theme_color_override(ColorSlot::FONT_PLACEHOLDER_COLOR, theme.COLOR_TEXT_MUTED());
    field.add_theme_font_size_override(FontSizeSlot::FONT_SIZE, font_size);
}

void MenuPanel::style_menu_button(const AppTheme& theme, Button& button, int font_size, double unit) {
    // Has to come first: the loop below reads back the looks set here and dereferences them, so a
    // look must exist for all four states by then.
    theme.style_button(button, font_size);
    StyleBoxFlat disabled = theme.create_button_style_normal();
    // Halving the alpha dims the button only by way of the loop below. A background of alpha 0.8
    // drops to 0.4 here and then becomes an opaque mix of 40% its own colour and 60% the menu's
    // background.
    disabled.bg_color = disabled.bg_color.with_alpha(disabled.bg_color.a * 0.5);
    disabled.border_color = disabled.border_color.with_alpha(disabled.border_color.a * 0.5);
    button.add_theme_stylebox_override(StyleSlot::DISABLED, disabled);
    button.add_theme_color_override(ColorSlot::FONT_DISABLED_COLOR, theme.COLOR_TEXT_MUTED());
    // The background hexagons drift behind the buttons: each look is made opaque over the
    // menu's background, the same colour there, so nothing behind shows through.
    for (StyleSlot state : {StyleSlot::NORMAL, StyleSlot::HOVER, StyleSlot::PRESSED, StyleSlot::DISABLED}) {
        StyleBoxFlat look = *button.get_theme_stylebox_override(state);
        look.bg_color = over(look.bg_color, theme.COLOR_BG_DARK());
        look.border_color = over(look.border_color, theme.COLOR_BG_DARK());
        // Only the box is scaled by `unit`; `font_size` is used as given, so callers multiply it
        // themselves.
        button.add_theme_stylebox_override(state, look.scaled(unit));
    }
}

void MenuPanel::set_content_scale(double factor) {
    content_->scale = {factor, factor};
    _centre_pivot();
}

void MenuPanel::_centre_pivot() { content_->pivot_offset = content_->size() / 2.0; }

void MenuPanel::show_panel() {
    // Without this a hide still waiting from an earlier move would take away the panel just shown.
    if (hide_timer_) hide_timer_->stop();
    show();
    content_->show();
}

void MenuPanel::show_at_once() {
    show_panel();
    // The content may have been left transparent or half faded, so its opacity and pivot are reset
    // as well.
    fade_->show_at_once();
}

void MenuPanel::hide_later(double seconds, std::function<void()> then) {
    if (hide_timer_) hide_timer_->stop();
    // There is one timer for each panel, so a new call replaces the pending hide, and the `then`
    // of the replaced one is not run. When `then` does run the panel is already hidden, and it may
    // be empty.
    hide_timer_ = Timer::once(*this, seconds, [this, then = std::move(then)] {
        hide();
        if (then) then();
    });
}

void MenuPanel::style_top_bar(const AppTheme& theme, double unit) {
    style_menu_button(theme, *back_button_, static_cast<int>(TITLE_FONT_SIZE * unit), unit);
    back_button_->set_custom_minimum_size({BACK_BUTTON_SIZE * unit, BACK_BUTTON_SIZE * unit});
    top_bar_balance_->set_custom_minimum_size({BACK_BUTTON_SIZE * unit, 0});
    theme.style_label(*title_label_, static_cast<int>(TITLE_FONT_SIZE * unit), theme.COLOR_ACCENT_PRIMARY());
}

void MenuPanel::apply_theme(const AppTheme& theme) {
    // The unit is 1 because set_content_scale enlarges the whole content, and sizes multiplied
    // here as well would grow twice.
    style_top_bar(theme, 1.0);
    // The panels lie on the menu's own background: no box of their own.
    StyleBoxFlat clear;
    clear.bg_color = {0, 0, 0, 0};
    clear.set_border_width_all(0);
    content_->add_theme_stylebox_override(StyleSlot::PANEL, clear);
}

MessageDialog& MenuPanel::show_message(Node& parent, const std::string& name, const std::string& title,
                                       const std::string& text, std::function<void()> closed) {
    const Screen& screen = parent.tree()->service<Screen>();
    const double unit = MenuMetrics::unit(screen);
    const auto px = [unit](double units) { return static_cast<int>(units * unit); };
    MessageDialog& dialog = *parent.add_child(std::make_unique<MessageDialog>(name));
    dialog.set_title(title);
    dialog.set_text(text);
    // The theme is optional: without one the dialog keeps its default colours and still gets its
    // sizes and handlers. The Screen service above is required.
    if (const AppTheme* theme = parent.tree()->find_service<AppTheme>()) {
        dialog.add_theme_stylebox_override(StyleSlot::PANEL, theme->create_panel_style());
        dialog.add_theme_color_override(ColorSlot::TITLE_COLOR, theme->COLOR_ACCENT_PRIMARY());
        dialog.text_label()->add_theme_color_override(ColorSlot::FONT_COLOR, theme->COLOR_TEXT_PRIMARY());
        style_menu_button(*theme, *dialog.ok_button(), px(BUTTON_FONT_SIZE));
    }
    dialog.add_theme_font_size_override(FontSizeSlot::TITLE_FONT_SIZE, px(TITLE_FONT_SIZE));
    dialog.text_label()->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, px(DESC_FONT_SIZE));
    dialog.ok_button()->set_custom_minimum_size(Vec2{170, BACK_BUTTON_SIZE} * unit);
    // `closed` is copied because the dialog is answered long after this method has returned. It
    // runs before the dialog is queued for release, so it can still use the dialog.
    const auto close = [&dialog, closed] {
        if (closed) closed();
        dialog.queue_free();
    };
    dialog.confirmed.connect(dialog, close);
    dialog.canceled.connect(dialog, close);
    // On a screen 1080 pixels wide, a unit of 2 gives 800, while a unit of 3 would give 1200 and
    // is held to 993.6.
    const double width = std::min(400 * unit, 0.92 * screen.size().x);
    dialog.text_label()->set_custom_minimum_size({width - 32, 0});
    dialog.popup_centered({width, 200 * unit});
    return dialog;
}

}  // namespace combrite
