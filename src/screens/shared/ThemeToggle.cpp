// The theme button's caption and switch.
#include "shared/ThemeToggle.hpp"

#include "core/SceneTree.hpp"
#include "gui/Button.hpp"
#include "presentation/PlayTexts.hpp"
#include "services/GameSettings.hpp"

namespace combrite {

// Shows and flips the theme through the settings service of the button's tree, so the button must
// be in one. Without the service the caption falls back to light.
void ThemeToggle::show_theme(Button& button) {
    const GameSettings* settings = button.tree()->find_service<GameSettings>();
    button.set_text(PlayTexts::theme_button(settings ? settings->theme : ThemeMode::LIGHT));
}

bool ThemeToggle::toggle(Button& button) {
    GameSettings* settings = button.tree()->find_service<GameSettings>();
    if (!settings) return false;
    settings->set_theme(settings->theme == ThemeMode::DARK ? ThemeMode::LIGHT : ThemeMode::DARK);
    // Runs after the change, so the caption names the new theme.
    show_theme(button);
    return true;
}

}  // namespace combrite
