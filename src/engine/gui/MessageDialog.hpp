// A modal dialog over the screen: a dimmed backdrop that takes every pointer event, and a centred
// panel with a title, a wrapped text and a confirm button. Enter confirms, Escape cancels; a
// press on the backdrop does nothing. Add it under a full-screen parent (a layer or the screen's
// root); it is hidden until popup_centered() and hides itself when confirmed or cancelled.
// The panel takes the look PANEL of the dialog, the title TITLE_COLOR and TITLE_FONT_SIZE.
#pragma once

#include <string>

#include "gui/Button.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/Label.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/VBoxContainer.hpp"

namespace combrite {

class MessageDialog : public Control {
public:
    explicit MessageDialog(std::string name = "MessageDialog");

    const std::string& title() const { return title_label_->text(); }
    void set_title(std::string title) { title_label_->set_text(std::move(title)); }
    const std::string& text() const { return text_label_->text(); }
    void set_text(std::string text);
    void set_ok_button_text(std::string text) { ok_button_->set_text(std::move(text)); }

    // Shows the dialog centred, its panel at least `min_size`, above everything else.
    void popup_centered(Vec2 min_size = {});
    // The panel drawn (and hit) `factor` times its laid-out size about its centre: for a dense
    // screen, where the plain sizes are too small for a finger. Sizes given here stay in the
    // panel's own units.
    void set_panel_scale(double factor);
    double panel_scale() const { return panel_->scale.x; }
    bool is_open() const { return is_visible(); }

    Signal<> confirmed;
    Signal<> canceled;

    Button* ok_button() const { return ok_button_; }
    // One more button, across the panel above the confirm button (a row of three would not fit a
    // narrow screen); what it does is the caller's.
    Button* add_button(std::string name, std::string text);
    Label* title_label() const { return title_label_; }
    Label* text_label() const { return text_label_; }
    PanelContainer* panel() const { return panel_; }

    void draw(Painter& painter) override;
    bool _gui_input(InputEvent& event, Vec2 local_point) override;
    // A dialog popped up before it entered the tree becomes modal when it enters.
    void on_ready() override;

    static constexpr int Z_INDEX = 1000;
    // The least height of the dialog's buttons, in the panel's units.
    static constexpr double BUTTON_HEIGHT = 40.0;
    static constexpr Color BACKDROP{0.0, 0.0, 0.0, 0.5};

protected:
    // Closes with the confirmation; a subclass may refuse (a file dialog without a valid choice).
    virtual void _confirm();
    void _cancel();
    void _close();

    VBoxContainer* content_ = nullptr;  // between the text and the buttons, empty here
    HBoxContainer* buttons_ = nullptr;

private:
    PanelContainer* panel_ = nullptr;
    Label* title_label_ = nullptr;
    Label* text_label_ = nullptr;
    Button* ok_button_ = nullptr;
};

}  // namespace combrite
