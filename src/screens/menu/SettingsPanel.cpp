// The Settings panel: volumes, theme, and the erase dialog.
#include "menu/SettingsPanel.hpp"

#include <algorithm>

#include "base/Log.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ToggleSwitch.hpp"
#include "gui/VBoxContainer.hpp"
#include "menu/MenuMetrics.hpp"
#include "presentation/AppTheme.hpp"
#include "ProjectVersion.hpp"
#include "services/GameSettings.hpp"
#include "services/SaveDocument.hpp"
#include "shared/MenuState.hpp"
#include "shared/ReduceMotionSwitch.hpp"
#include "shared/ThemeToggle.hpp"
#include "shared/VolumeSliders.hpp"

namespace combrite {

namespace {
// Builds the settings controls, keeps them in step with GameSettings and asks before any erasing.
// This helper makes one volume row, returning the slider and handing back its two labels through
// the reference parameters; the constructor calls it twice and passes the results to
// VolumeSliders, whose callback is _save_settings. refresh carries the settings into the controls,
// while a volume or theme change runs the other way and ends in the save document. The erase
// dialog exists only while open, with erase_dialog_ as the mark of that, and it is measured again
// whenever the theme is applied.
HSlider* add_volume_row(VBoxContainer& column, const std::string& prefix, const std::string& caption, Label*& label,
                        Label*& value) {
    // The caption and its percentage above the slider, so the row stays narrow on a phone.
    auto* container = column.add_child(std::make_unique<VBoxContainer>(prefix + "VolumeContainer"));
    container->set_separation(4);
    auto* row = container->add_child(std::make_unique<HBoxContainer>(prefix + "Caption"));
    row->set_separation(16);
    label = row->add_child(std::make_unique<Label>(prefix + "Label", caption));
    label->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    label->set_vertical_alignment(VerticalAlignment::CENTER);
    value = row->add_child(std::make_unique<Label>(prefix + "ValueLabel", "0%"));
    value->set_horizontal_alignment(HorizontalAlignment::RIGHT);
    value->set_vertical_alignment(VerticalAlignment::CENTER);
    auto* slider = container->add_child(std::make_unique<HSlider>(prefix + "Slider"));
    slider->set_range(0.0, 1.0);
    slider->set_step(0.0);
    return slider;
}
}  // namespace

SettingsPanel::SettingsPanel() : MenuPanel("SettingsPanel", MenuState::SETTINGS, MenuState::MAIN, "Settings") {
    // Children are added to the column from top to bottom, so the order of these calls is the
    // order on the screen.
    music_slider_ = add_volume_row(column(), "Music", "Music", music_label_, music_value_);
    sfx_slider_ = add_volume_row(column(), "SFX", "Sound Effects", sfx_label_, sfx_value_);
    looks_ = column().add_child(std::make_unique<HBoxContainer>("LookRow"));
    looks_->set_separation(COLUMN_SEPARATION);
    looks_->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    // No caption yet: refresh has ThemeToggle dress the button through _update_theme_button.
    theme_button_ = add_button(*looks_, "ThemeToggleButton", "");
    reduce_motion_ = ReduceMotionSwitch::add(*looks_);
    erase_button_ = add_button(column(), "EraseDataButton", "Erase All Data");
    about_ = column().add_child(std::make_unique<Label>("AboutLabel", std::string("Combrite ") + PROJECT_VERSION));
    about_->set_horizontal_alignment(HorizontalAlignment::CENTER);
    for (Button* button : {theme_button_, erase_button_}) button->set_size_flags_horizontal(SIZE_SHRINK_CENTER);
    // Built only after both rows, because it is handed the slider and label pointers that
    // add_volume_row has just filled in.
    volumes_ = std::make_unique<VolumeSliders>(*this, VolumeSliders::Row{music_slider_, music_value_},
                                               VolumeSliders::Row{sfx_slider_, sfx_value_}, [this] { _save_settings(); });
    theme_button_->pressed.connect(*this, [this] { _on_theme_toggle_pressed(); });
    erase_button_->pressed.connect(*this, [this] { open_erase_dialog(); });
    reduce_motion_->toggled.connect(*this, [this](bool on) { reduce_motion_toggled.emit(on); });
}

// Defined here, where VolumeSliders is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::refresh() {
    if (const GameSettings* settings = tree()->find_service<GameSettings>()) {
        volumes_->set_values(settings->music_volume, settings->sfx_volume);
    } else {
        // Without a settings service the sliders keep the positions they have, and only the
        // percentages are brought in line with them.
        volumes_->update_labels();
    }
    ReduceMotionSwitch::show_setting(*reduce_motion_);
    _update_theme_button();
}

void SettingsPanel::_update_theme_button() { ThemeToggle::show_theme(*theme_button_); }

void SettingsPanel::_on_theme_toggle_pressed() {
    // Nothing is written when toggle reports false.
    if (ThemeToggle::toggle(*theme_button_)) _save_settings();
}

// The menu's own save of the three settings, right after the service saved them itself.
void SettingsPanel::_save_settings() {
    const GameSettings* settings = tree()->find_service<GameSettings>();
    if (!settings) return;
    // The callback sets just these three members of the document and leaves its other members as
    // they are. It holds a pointer to the settings, so it takes the values in force when it runs.
    SaveDocument::change(
        [settings](nlohmann::json& document) {
            document["music_volume"] = settings->music_volume;
            document["sfx_volume"] = settings->sfx_volume;
            // Stored as the enum's number, so renumbering the themes would change the meaning of
            // saves already written.
            document["theme"] = static_cast<int>(settings->theme);
            return true;
        },
        [](const FileSystem::WriteResult& result) {
            if (!result) Log::error("ERROR: Could not open save file for writing");
        });
}

void SettingsPanel::open_erase_dialog() {
    // One dialog at a time: a second request while it is open does nothing. _close_erase_dialog
    // clears the pointer, which lets the next request through.
    if (erase_dialog_) return;
    auto dialog = std::make_unique<ConfirmationDialog>("EraseDataDialog");
    dialog->set_title("Erase User Data");
    dialog->set_text(
        "Are you sure you want to erase all progress, your records and best times and the daily "
        "streak?\n\nThis action cannot be undone!");
    dialog->set_ok_button_text("Erase All Data");
    dialog->set_cancel_button_text("Cancel");
    erase_dialog_ = add_child(std::move(dialog));
    if (const AppTheme* theme = tree()->find_service<AppTheme>()) {
        StyleBoxFlat frame = theme->create_panel_style();
        frame.set_content_margin_all(DIALOG_PADDING);
        erase_dialog_->add_theme_stylebox_override(StyleSlot::PANEL, frame);
        erase_dialog_->add_theme_color_override(ColorSlot::TITLE_COLOR, theme->COLOR_ACCENT_PRIMARY());
        erase_dialog_->text_label()->add_theme_color_override(ColorSlot::FONT_COLOR, theme->COLOR_TEXT_PRIMARY());
        style_menu_button(*theme, *erase_dialog_->ok_button(), BUTTON_FONT_SIZE);
        style_menu_button(*theme, *erase_dialog_->cancel_button(), BUTTON_FONT_SIZE);
    }
    // Confirming erases nothing here; it only emits erase_confirmed and then takes the dialog
    // away.
    erase_dialog_->confirmed.connect(*this, [this] {
        erase_confirmed.emit();
        _close_erase_dialog();
    });
    erase_dialog_->canceled.connect(*this, [this] { _close_erase_dialog(); });
    erase_dialog_->add_theme_font_size_override(FontSizeSlot::TITLE_FONT_SIZE, TITLE_FONT_SIZE);
    erase_dialog_->text_label()->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, DESC_FONT_SIZE);
    erase_dialog_->popup_centered({DIALOG_WIDTH, DIALOG_HEIGHT});
    PanelContainer* panel = erase_dialog_->panel();
    // The pivot is the point the scale works around, so it has to follow every change of size, or
    // the scaled panel would drift off the centre.
    panel->resized.connect(*this, [panel] { panel->pivot_offset = panel->size() / 2.0; });
    // Comes after popup_centered so that the offsets and scale set here are the ones that stay. It
    // reads erase_dialog_ without a check, so the dialog must exist by now.
    _size_erase_dialog();
}

// In menu units like the panel, and never wider than the screen holds.
void SettingsPanel::_size_erase_dialog() {
    const double unit = MenuMetrics::unit(tree()->service<Screen>());
    // Dividing by unit turns the panel's pixels into menu units. At 1000 pixels and a unit of 2
    // the share gives 0.92 * 1000 / 2 = 460, less than 520, so the dialog is 460 units wide and is
    // drawn 920 pixels wide.
    const double width = std::min(DIALOG_WIDTH, DIALOG_SCREEN_SHARE * size().x / unit);
    erase_dialog_->text_label()->set_custom_minimum_size({width - 2 * DIALOG_PADDING, 0});
    for (Button* button : {erase_dialog_->ok_button(), erase_dialog_->cancel_button()}) {
        // What is left inside the padding and the gap, split in two: a width of 520 gives (520 -
        // 56 - 16) / 2 = 224 for each button, and 460 gives 194.
        button->set_custom_minimum_size({(width - 2 * DIALOG_PADDING - DIALOG_BUTTON_GAP) / 2, BUTTON_HEIGHT});
    }
    PanelContainer* panel = erase_dialog_->panel();
    panel->set_custom_minimum_size({width, DIALOG_HEIGHT});
    // Half the size to each side of the anchor point: a width of 460 runs from -230 to 230, the
    // height of 200 from -100 to 100.
    panel->set_offsets(-width / 2, -DIALOG_HEIGHT / 2, width / 2, DIALOG_HEIGHT / 2);
    // The scale brings the unit in once for the whole panel, so the sizes above must stay in menu
    // units; multiplying them by it too would count it twice.
    panel->scale = {unit, unit};
    panel->pivot_offset = panel->size() / 2.0;
}

void SettingsPanel::_close_erase_dialog() {
    if (!erase_dialog_) return;
    // This runs from the dialog's own confirmed and canceled signals, so the node is queued for
    // freeing instead of being deleted in the middle of its emission. The pointer is cleared at
    // once, before the node is gone.
    erase_dialog_->queue_free();
    erase_dialog_ = nullptr;
}

void SettingsPanel::apply_theme(const AppTheme& theme) {
    MenuPanel::apply_theme(theme);
    const int font = LABEL_FONT_SIZE;
    theme.style_label(*music_label_, font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*sfx_label_, font, theme.COLOR_TEXT_PRIMARY());
    theme.style_label(*music_value_, font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*sfx_value_, font, theme.COLOR_TEXT_SECONDARY());
    theme.style_label(*about_, font, theme.COLOR_TEXT_SECONDARY());
    // A fixed least width keeps the caption beside it from shifting as the percentage grows from
    // one digit to three.
    for (Label* value : {music_value_, sfx_value_}) value->set_custom_minimum_size({VALUE_LABEL_WIDTH, 0});
    for (HSlider* slider : {music_slider_, sfx_slider_}) {
        slider->set_custom_minimum_size({SLIDER_WIDTH, SLIDER_HEIGHT});
        slider->add_theme_color_override(ColorSlot::GRABBER_COLOR, theme.COLOR_ACCENT_PRIMARY());
    }
    // The two look settings side by side on a wide screen, so the panel fits a phone held
    // sideways; one above the other on a tall one, where a row would not fit across.
    const Vec2 screen = tree()->service<Screen>().size();
    // Strictly taller than wide: 1080 by 1920 stacks the two, while 1920 by 1080 and a square
    // screen keep them in a row.
    looks_->set_vertical(screen.y > screen.x);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile.
    for (Button* button : {theme_button_, static_cast<Button*>(reduce_motion_), erase_button_}) {
        style_menu_button(theme, *button, BUTTON_FONT_SIZE);
        button->set_custom_minimum_size({BUTTON_WIDTH, BUTTON_HEIGHT});
    }
    // The dialog's width depends on the unit and the screen, so an open one is measured again
    // here.
    if (erase_dialog_) _size_erase_dialog();
}

}  // namespace combrite
