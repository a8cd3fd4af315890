// The Vault panel: the choice of one of three shipped vault folders by board size.
#pragma once

#include <array>
#include <string_view>

#include "menu/MenuPanel.hpp"

namespace combrite {

class VaultPanel : public MenuPanel {
public:
    static constexpr double BUTTON_WIDTH = 360.0;
    static constexpr double BUTTON_HEIGHT = 64.0;

    struct Size {
        std::string_view button;
        std::string_view caption;
        std::string_view size;
        std::string_view folder;
    };
    // Each size its own sign, growing with the boards: an open hexagon, a full one, two.
    static constexpr std::array<Size, 3> SIZES{{
        {"SmallButton", "⬡ Small", "small", "vault/medium_11_1000"},
        {"MediumButton", "⬢ Medium", "medium", "vault/medium_13_1000"},
        {"LargeButton", "⬢⬢ Large", "large", "vault/large_20_1000"},
    }};

    VaultPanel();

    // A size button: its size name and its folder, relative to the shipped resources.
    Signal<std::string, std::string> size_selected;

    void apply_theme(const AppTheme& theme) override;

private:
    Label* desc_ = nullptr;
    std::array<Button*, 3> buttons_{};
};

}  // namespace combrite
