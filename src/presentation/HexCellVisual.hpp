// The drawn board cell: a rim hexagon, a face hexagon, its number, its flower outline and a
// clickable area. Its colours are fixed; they show the cell's state and pencil mark.
#pragma once

#include <memory>
#include <vector>

#include "anim/Tween.hpp"
#include "model/HexCell.hpp"
#include "model/HexGrid.hpp"
#include "presentation/FlowerOverlay.hpp"
#include "scene/ClickArea.hpp"
#include "scene/Label2D.hpp"
#include "scene/Polygon2D.hpp"

namespace combrite {

class HexCellVisual : public HexCell {
public:
    static constexpr double HEX_SIZE = HexGrid::HEX_SIZE;  // the board's cell pitch
    static constexpr double OUTER_SCALE = 0.48;
    static constexpr double INNER_SCALE = 0.74;
    static constexpr double MARK_BOUNCE_SCALE = 1.15;
    static constexpr double MARK_BOUNCE_DURATION = 0.25;
    static constexpr int LABEL_FONT_SIZE = 24;

    static constexpr Color COLOR_YELLOW{1.0, 0.686, 0.161, 1};
    static constexpr Color COLOR_YELLOW_BORDER{1.0, 0.624, 0.0, 1};
    // The face of a hidden cell under the desktop pointer: a touch lighter.
    static constexpr Color COLOR_YELLOW_HOVER{1.0, 0.78, 0.41, 1};
    // A shade deeper than the first palette's, so white numbers on it reach 3:1.
    static constexpr Color COLOR_BLUE{0.02, 0.60, 0.88, 1};
    static constexpr Color COLOR_BLUE_BORDER{0.078, 0.612, 0.847, 1};
    static constexpr Color COLOR_BLACK{0.243, 0.243, 0.243, 1};
    static constexpr Color COLOR_BLACK_BORDER{0.173, 0.184, 0.192, 1};
    // Mid tones: a pencil rim stands out 3:1 from both themes' backgrounds.
    static constexpr Color COLOR_MARK_BLUE{0.0, 0.5, 0.9, 1};
    static constexpr Color COLOR_MARK_BLACK{0.43, 0.43, 0.43, 1};
    static constexpr Color COLOR_WHITE{1, 1, 1, 1};
    static constexpr Color COLOR_DARK_TEXT{0.286, 0.286, 0.286, 1};
    // "?" on a black cell without a hint: light enough to read, dimmer than a number.
    static constexpr Color COLOR_QUESTION_TEXT{0.75, 0.75, 0.75, 1};
    // A faded number recedes yet stays readable (1.8:1) on its face; the blue face is the
    // brighter one and needs more of the number's white.
    static constexpr double FADED_ALPHA = 0.3;
    static constexpr double FADED_ALPHA_ON_BLUE = 0.55;

    // Makes the drawn parts the cell template supplies: both hexagons and the label.
    HexCellVisual();

    Polygon2D* polygon;
    Polygon2D* inner_polygon;
    Label2D* label;
    FlowerOverlay* flower_overlay = nullptr;  // made at start-up for a blue cell, else when first shown
    ClickArea* click_area = nullptr;          // made at start-up

    Vec2 original_position;
    bool is_faded = false;
    bool hovered = false;

    void on_ready() override;
    void update_display() override;
    void update_flower_display();
    // Only a hidden cell shows the pointer's hover.
    void set_hovered(bool on);
    void toggle_flower();
    void fade_hint();
    void unfade_hint();
    void play_mark_animation();

    static std::vector<Vec2> _create_hex_points(double size);

private:
    void _setup_visual();
    FlowerOverlay& _flower_overlay();
    std::string _label_text(DisplayType shown) const;
    // The number and the flower outline fade to their own strengths.
    void _fade_to(double label_alpha, double alpha, double duration);
    double _faded_alpha() const;

    std::shared_ptr<Tween> bounce_;
};

}  // namespace combrite
