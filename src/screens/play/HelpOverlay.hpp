// The help overlay of the play screen: every control of the device in use, one a line, on a panel
// over a dimmed board, opened by the "?" button, F1 or "?" and closed by its Close button, a press
// beside the panel or the back request.
#pragma once

#include <string>

#include "core/Signal.hpp"
#include "gui/Control.hpp"
#include "play/PlayScreenMetrics.hpp"

namespace combrite {

class AppTheme;
class Button;
class Label;
class PanelContainer;

class HelpOverlay : public Control {
public:
    HelpOverlay();

    Signal<> closed;

    // The controls, one a line ("Enter: confirm").
    void set_controls(const std::string& lines);
    std::string controls_text() const;
    void open();
    void close();
    bool is_open() const { return is_visible(); }
    Button& close_button() const { return *close_; }
    Button& background() const { return *background_; }

    // The panel at the layout's sizes, in the theme's colours, at most `width` wide.
    void apply_theme(const AppTheme& theme, const PlayScreenMetrics& metrics, double width);

private:
    Button* background_ = nullptr;
    PanelContainer* panel_ = nullptr;
    Label* title_ = nullptr;
    Label* controls_ = nullptr;
    Button* close_ = nullptr;
};

}  // namespace combrite
