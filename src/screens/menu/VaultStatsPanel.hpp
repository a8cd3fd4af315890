// The Vault stats panel of one folder: its title and three buttons, Completed, Skipped and
// Unplayed, each showing its count in a CountLabel and starting a random level of that state.
#pragma once

#include <array>
#include <string>

#include "menu/MenuPanel.hpp"
#include "menu/VaultCatalog.hpp"

namespace combrite {

class VaultStatsPanel : public MenuPanel {
public:
    static constexpr double BUTTON_WIDTH = 360.0;
    static constexpr double BUTTON_HEIGHT = 64.0;
    static constexpr int COUNT_FONT_SIZE = 24;

    VaultStatsPanel();

    // A count button: "completed", "skipped" or "unplayed".
    Signal<std::string> play_random;

    void set_title(const std::string& title);
    // Labels read "12 completed" and so on; a button without levels is disabled.
    void show_counts(const VaultCatalog::Counts& counts);
    // The folder's levels solved without a mistake, under the buttons.
    void show_perfect(int count);
    const std::string& perfect_text() const;

    void apply_theme(const AppTheme& theme) override;

private:
    Label* perfect_ = nullptr;
    struct StateButton {
        Button* button = nullptr;
        Label* count = nullptr;
    };
    std::array<StateButton, 3> buttons_{};
};

}  // namespace combrite
