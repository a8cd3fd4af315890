// The menu unit from the screen's density.
#include "menu/MenuMetrics.hpp"

#include "presentation/ScreenDensity.hpp"

namespace combrite {

double MenuMetrics::unit(const Screen& screen) {
    return ScreenDensity::of(screen).main_button_px() / REFERENCE_BUTTON_HEIGHT;
}

}  // namespace combrite
