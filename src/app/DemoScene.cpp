// The demo board: seven cells, a title, a breathing centre cell and clickable colours.
#include "DemoScene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "CanvasLayer.hpp"
#include "ClickArea.hpp"
#include "InputEvent.hpp"
#include "Label2D.hpp"
#include "Polygon2D.hpp"
#include "SceneTree.hpp"
#include "Viewport.hpp"

namespace combrite {

namespace {
// Builds a flower of seven hexagon cells once and then reacts to clicks and the wheel. _add_cell()
// gives each cell node named children, and _on_cell_clicked() finds the rim and face again by
// those names. The face colour itself is the cell's state, so nothing else records it. on_input()
// zooms the camera that on_ready() makes and does nothing before it exists.
constexpr Color RIM{1.0, 0.624, 0.0, 1};
constexpr Color FACE{1.0, 0.686, 0.161, 1};
constexpr Color BLUE_RIM{0.078, 0.612, 0.847, 1};
constexpr Color BLUE_FACE{0.02, 0.643, 0.922, 1};
constexpr Color DARK_RIM{0.173, 0.184, 0.192, 1};
constexpr Color DARK_FACE{0.243, 0.243, 0.243, 1};

// Angles run from -30 degrees in steps of 60, which gives level edges above and below and a corner
// at each side: radius 24 starts at about (-12, -20.8) and has its third corner at (24, 0).
std::vector<Vec2> hexagon(double radius) {
    std::vector<Vec2> points;
    for (int k = 0; k < 6; ++k) {
        const double a = (k * 60.0 - 30.0) * std::numbers::pi / 180.0;
        points.push_back({radius * std::sin(a), -radius * std::cos(a)});
    }
    return points;
}

// Indexed by the cell number from on_ready(), so it needs an entry for each offset there.
const char* const SYMBOLS[] = {"3", "☀", "⬢", "📦", "✓", "{2}", "-1-"};
}  // namespace

void DemoScene::on_ready() {
    // A repeated call would otherwise add a second camera, set of cells and title.
    if (built_) return;
    built_ = true;
    tree()->service<Viewport>().clear_color = {0.92, 0.92, 0.92, 1};
    camera_ = add_child(std::make_unique<Camera2D>("Camera"));
    camera_->zoom = {2.5, 2.5};
    camera_->make_current();
    // Neighbours sit 50 from the centre: 43.30127 is 50 times cos 30° and 25 is 50 times sin 30°.
    // A cell of radius 24 is about 41.6 high, which leaves a gap of about 8.4. The centre must
    // stay first, since _add_cell() animates index 0.
    const Vec2 offsets[] = {{0, 0}, {0, -50}, {43.30127, -25}, {43.30127, 25}, {0, 50}, {-43.30127, 25}, {-43.30127, -25}};
    for (int i = 0; i < 7; ++i) _add_cell(offsets[i], i);

    auto* ui = add_child(std::make_unique<CanvasLayer>("UI"));
    auto* title = ui->add_child(std::make_unique<Label2D>("Title"));
    title->set_text("Combrite ☾ ⬡ → 💬 🔒 ◎ ▲");
    title->set_font_size(32);
    title->set_font_color({0.1, 0.1, 0.1, 1});
    title->position = {24, 20};
}

void DemoScene::_add_cell(Vec2 at, int index) {
    auto* cell = add_child(std::make_unique<Node2D>("Cell" + std::to_string(index)));
    cell->position = at;
    auto* rim = cell->add_child(std::make_unique<Polygon2D>("Rim"));
    rim->set_polygon(hexagon(24));
    rim->set_color(RIM);
    auto* face = cell->add_child(std::make_unique<Polygon2D>("Face"));
    face->set_polygon(hexagon(17.76));
    face->set_color(FACE);
    auto* label = cell->add_child(std::make_unique<Label2D>("Label"));
    label->set_text(SYMBOLS[index]);
    // The texts at 5 and 6 are three characters long and get smaller type.
    label->set_font_size(index == 5 || index == 6 ? 14 : 20);
    label->set_box({{-24, -24}, {48, 48}});
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::CENTER);
    auto* area = cell->add_child(std::make_unique<ClickArea>("Area"));
    // Uses the rim's outline, not the smaller face, so a click on the rim counts too.
    area->polygon = hexagon(24);
    area->pressed.connect(*cell, [this, cell](MouseButton button) { _on_cell_clicked(cell, button); });

    if (index == 0) {  // the centre cell breathes
        auto tween = Tween::create(*cell);
        tween->tween_property(*cell, cell->scale, Vec2{1.08, 1.08}, 0.8).set_trans(Transition::SINE);
        tween->tween_property(*cell, cell->scale, Vec2{1.0, 1.0}, 0.8).set_trans(Transition::SINE);
    }
}

void DemoScene::_on_cell_clicked(Node2D* cell, MouseButton button) {
    auto* rim = static_cast<Polygon2D*>(cell->find_child("Rim"));
    auto* face = static_cast<Polygon2D*>(cell->find_child("Face"));
    if (button == MouseButton::LEFT) {
        // Compares with the exact constant, so a face must be coloured from these constants. Left
        // clicks take a cell from orange to blue, then to dark, then back to blue; only a right
        // click restores orange.
        const bool blue = face->color() == BLUE_FACE;
        rim->set_color(blue ? DARK_RIM : BLUE_RIM);
        face->set_color(blue ? DARK_FACE : BLUE_FACE);
    } else if (button == MouseButton::RIGHT) {
        rim->set_color(RIM);
        face->set_color(FACE);
    } else {
        return;
    }
    // Starts the bounce from full size even when an earlier animation left the cell partway.
    cell->scale = {1, 1};
    auto bounce = Tween::create(*cell);
    bounce->tween_property(*cell, cell->scale, Vec2{1.15, 1.15}, 0.125).set_trans(Transition::BACK).set_ease(Ease::OUT);
    bounce->tween_property(*cell, cell->scale, Vec2{1.0, 1.0}, 0.125).set_trans(Transition::SINE);
}

void DemoScene::on_input(InputEvent& event) {
    auto* press = event.get<MouseButtonEvent>();
    if (!press || !press->pressed || !camera_) return;
    // A factor of 0 stands for a button that is not the wheel.
    const double factor = press->button == MouseButton::WHEEL_UP ? 1.1 : press->button == MouseButton::WHEEL_DOWN ? 0.9 : 0;
    if (factor == 0) return;
    // From 2.5 one notch up gives 2.75; the fourth would give about 3.66 and is held at 3.5.
    // Copying x to y keeps the scale even.
    camera_->zoom.x = std::clamp(camera_->zoom.x * factor, 0.2, 3.5);
    camera_->zoom.y = camera_->zoom.x;
}

}  // namespace combrite
