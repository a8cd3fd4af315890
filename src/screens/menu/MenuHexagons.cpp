// Spawning, turning and fading the menu's decorative hexagons.
#include "menu/MenuHexagons.hpp"

#include <algorithm>
#include <numbers>

#include "anim/Timer.hpp"
#include "anim/Tween.hpp"
#include "core/SceneTree.hpp"
#include "math/Random.hpp"
#include "presentation/HexCorners.hpp"
#include "scene/Polygon2D.hpp"
#include "scene/Viewport.hpp"

namespace combrite {

// Spawns hexagons from a repeating timer and gives each two tweens, one for its turn and one for
// its fade, whose end removes it. The timer's ticks also count the time without input and stop the
// timer when that grows too long. Input goes back through start, which clears the count and makes
// a new timer only if none is active.
MenuHexagons::MenuHexagons() : Node2D("BackgroundLayer") {}

void MenuHexagons::start() {
    idle_seconds_ = 0.0;
    if (still_ || is_spawning()) return;
    hex_spawn_timer = Timer::repeating(*this, HEX_SPAWN_INTERVAL, [this] {
        idle_seconds_ += HEX_SPAWN_INTERVAL;
        if (idle_seconds_ >= HEX_REST_AFTER) {
            hex_spawn_timer->stop();  // the ones alive fade out as they would
            return;
        }
        _spawn_hexagon();
    });
}

bool MenuHexagons::is_spawning() const { return hex_spawn_timer && hex_spawn_timer->is_active(); }

void MenuHexagons::set_still(bool still) {
    if (still == still_) return;
    still_ = still;
    if (!still) {
        // Outside a tree only the flag changes, and start has to be called once the layer is in
        // one.
        if (tree()) start();
        return;
    }
    if (hex_spawn_timer) hex_spawn_timer->stop();
    for (Polygon2D* hex : hex_particles) hex->queue_free();  // their tweens die with them
    hex_particles.clear();
}

void MenuHexagons::on_input(InputEvent&) {
    if (tree()) start();
}

void MenuHexagons::_spawn_hexagon() {
    // With a birth every 0.8 s and a life of 8 s about ten are alive at once, well under this cap.
    if (static_cast<int>(hex_particles.size()) >= HEX_MAX_COUNT) return;
    Random& random = tree()->service<Random>();
    const double size = random.randf_range(HEX_MIN_SIZE, HEX_MAX_SIZE);
    auto hexagon = std::make_unique<Polygon2D>("Hexagon");
    hexagon->set_polygon(HexCorners::hexagon(size));
    hexagon->set_color(HEX_COLOR);
    hexagon->modulate.a = 0.0;
    const Vec2 screen = tree() ? tree()->service<Viewport>().size() : Vec2{};
    hexagon->position = {random.randf_range(0.0, screen.x), random.randf_range(0.0, screen.y)};
    Polygon2D* hex = add_child(std::move(hexagon));
    hex_particles.push_back(hex);

    // Up to 0.9 of a full turn either way, so at most 324 degrees over the whole life.
    const double turn = 2.0 * std::numbers::pi * random.randf_range(-0.9, 0.9);
    auto spin = Tween::create(*hex);
    spin->tween_property(*hex, hex->rotation, turn, HEX_LIFETIME).set_trans(Transition::LINEAR);
    auto fade = Tween::create(*hex);
    fade->tween_property(*hex, hex->modulate.a, HEX_ALPHA_VISIBLE, HEX_LIFETIME / 2).set_trans(Transition::LINEAR);
    fade->tween_property(*hex, hex->modulate.a, 0.0, HEX_LIFETIME / 2).set_trans(Transition::LINEAR);
    // The tween lives with the hexagon, so the callback runs only while both are there.
    fade->tween_callback([this, hex] {
        // Taken off the list before it is freed, so set_still and alive never meet a released
        // hexagon.
        std::erase(hex_particles, hex);
        hex->queue_free();
    });
}

}  // namespace combrite
