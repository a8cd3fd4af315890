// One cell of the board: its secret content, what the player sees and marks, and its hint.
// The drawn cell derives from it and replaces update_display.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Node2D.hpp"
#include "core/Signal.hpp"
#include "input/MouseButton.hpp"
#include "math/Vec2i.hpp"
#include "model/CellHint.hpp"
#include "model/CellType.hpp"
#include "model/DisplayType.hpp"
#include "model/MarkType.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

class HexCell : public Node2D {
public:
    HexCell();
    ~HexCell() override;

    CellType cell_type = CellType::UNKNOWN;
    DisplayType display_type = DisplayType::UNKNOWN;
    bool revealed = false;
    MarkType mark_type = MarkType::NONE;
    int show_info = ShowInfo::NO_NUMBER;
    bool flower_visible = false;
    std::unique_ptr<CellHint> hint;
    Vec2i coord;
    std::vector<HexCell*> neighbors;         // neighbour order, existing cells only
    std::vector<HexCell*> flower_neighbors;  // flower order, existing cells only

    Signal<HexCell*, MouseButton> cell_clicked;

    DisplayType get_display_type() const;

    int get_value() const { return hint ? hint->get_value() : -1; }
    bool has_unrevealed_members() const { return hint && hint->has_unrevealed_members(); }
    bool is_together() const { return !hint || hint->is_together(); }
    std::string get_display_text() const { return hint ? hint->get_display_text() : std::string(); }

    virtual void update_display() {}
};

}  // namespace combrite
