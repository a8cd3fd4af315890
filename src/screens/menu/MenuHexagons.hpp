// The menu's BackgroundLayer: slowly turning hexagons that fade in and out behind the panels.
// One is born on every tick of a repeating timer while fewer than HEX_MAX_COUNT live; each lives
// HEX_LIFETIME seconds and is then released.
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

    MenuHexagons();

    // Starts the spawner; the layer must be in a tree.
    void start();
    std::size_t alive() const { return hex_particles.size(); }

    // Children of this layer, each until its fade ends.
    std::vector<Polygon2D*> hex_particles;

private:
    void _spawn_hexagon();

    std::shared_ptr<Timer> hex_spawn_timer;
};

}  // namespace combrite
