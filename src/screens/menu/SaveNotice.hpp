// The menu's line for a save that failed: along the bottom of the screen, in words, for as long
// as the last write failed. A tap puts it away until the next failure.
#pragma once

#include <string>

#include "gui/PanelContainer.hpp"

namespace combrite {

class AppTheme;
class Button;
class Label;

class SaveNotice : public PanelContainer {
public:
    static constexpr int FONT_SIZE = 22;  // menu units: the body size
    static constexpr double MARGIN = 12.0;

    SaveNotice();

    void on_ready() override;
    void apply_theme(const AppTheme& theme);
    const std::string& text() const;

private:
    void _show_problem();

    Label* label_ = nullptr;
    Button* cover_ = nullptr;
};

}  // namespace combrite
