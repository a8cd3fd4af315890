// A statement about a set of member cells: how many are blue and, optionally,
// whether the blue ones lie together. Numbers come from the members' true contents.
#pragma once

#include <string>
#include <vector>

#include "math/Vec2i.hpp"
#include "model/ShowInfo.hpp"
#include "model/TogethernessState.hpp"

namespace combrite {

class HexCell;

class Hint {
public:
    Hint() = default;
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;
    virtual ~Hint() = default;

    int show_info = ShowInfo::NO_NUMBER;  // 0 no number, 1 a number, 2 a number with togetherness
    Vec2i coord;
    TogethernessState _togetherness_state = TogethernessState::UNKNOWN;
    bool use_auto_count = false;

    // Read afresh at every call; valid until the owner's lists are rebuilt.
    virtual const std::vector<HexCell*>& get_members() const;

    int get_value() const;
    int get_remaning_value() const;
    int get_display_value() const;

    std::vector<HexCell*> get_unrevealed_members() const;
    bool has_unrevealed_members() const;

    bool has_togetherness_info() const { return show_info == ShowInfo::TOGETHERNESS; }
    void set_togetherness_state(TogethernessState state) { _togetherness_state = state; }
    bool is_together() const;
    // What the members' true contents show, whatever state is stored.
    bool cells_are_together() const;

    std::string get_display_text() const;

protected:
    static const std::vector<HexCell*>& no_members();
    // Connectivity over the cells' neighbour lists; line hints replace it.
    virtual bool _check_togetherness(const std::vector<HexCell*>& blue) const;
};

}  // namespace combrite
