// A line marker beside the board: it counts the blue cells on its ray.
// The drawn marker derives from it and replaces update_display.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Node2D.hpp"
#include "core/Signal.hpp"
#include "input/MouseButton.hpp"
#include "math/Vec2i.hpp"
#include "model/ColumnHint.hpp"
#include "model/MarkerAngle.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

class HexCell;

class HexColumn : public Node2D {
public:
    HexColumn();
    ~HexColumn() override;

    int angle = MarkerAngle::VERTICAL;  // degrees, one of MarkerAngle's
    int show_info = ShowInfo::NUMBER;
    Vec2i coord;
    std::unique_ptr<ColumnHint> hint;
    std::vector<HexCell*> members;  // nearest first; refilled in place, shared with the hint

    Signal<HexColumn*, MouseButton> column_clicked;

    int get_value() const { return hint ? hint->get_value() : -1; }
    bool has_unrevealed_members() const { return hint && hint->has_unrevealed_members(); }
    bool is_together() const { return !hint || hint->is_together(); }
    std::string get_display_text() const { return hint ? hint->get_display_text() : std::string(); }

    virtual void update_display() {}
};

}  // namespace combrite
