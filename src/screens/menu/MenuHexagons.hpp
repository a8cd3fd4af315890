// The menu's BackgroundLayer: slowly turning hexagons that fade in and out behind the panels.
// One is born on every tick of a repeating timer while fewer than HEX_MAX_COUNT live; each lives
// HEX_LIFETIME seconds and is then released. After HEX_REST_AFTER seconds without input no more
// are born, so once the last has faded the menu wakes no one (a phone's battery); the next input
// starts them again. Kept still (reduce motion) there are none.
#pragma once

#include <memory>
#include <vector>

#include "core/Node2D.hpp"
#include "math/Color.hpp"

namespace combrite {

class Polygon2D;
class Timer;

class MenuHexagons : public Node2D {
public:
    static constexpr int HEX_MAX_COUNT = 25;
    static constexpr double HEX_SPAWN_INTERVAL = 0.8;
    static constexpr double HEX_LIFETIME = 8.0;
    static constexpr double HEX_MIN_SIZE = 30.0;
    static constexpr double HEX_MAX_SIZE = 80.0;
    static constexpr double HEX_ALPHA_VISIBLE = 0.3;
    static constexpr Color HEX_COLOR{0.2, 0.3, 0.4, 1.0};
    static constexpr double HEX_REST_AFTER = 20.0;

    MenuHexagons();

    // Starts the spawner unless kept still; the layer must be in a tree.
    void start();
    // Still: the hexagons go at once and none are born; moving again: they are born as before.
    void set_still(bool still);
    bool is_still() const { return still_; }
    // Neither still nor resting: hexagons are being born.
    bool is_spawning() const;
    std::size_t alive() const { return hex_particles.size(); }

    // Any input ends the rest.
    void on_input(InputEvent& event) override;

    // Children of this layer, each until its fade ends.
    std::vector<Polygon2D*> hex_particles;

private:
    void _spawn_hexagon();

    std::shared_ptr<Timer> hex_spawn_timer;
    double idle_seconds_ = 0.0;  // since the last input, counted in spawner ticks
    bool still_ = false;
};

}  // namespace combrite
