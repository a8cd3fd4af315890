// Counting, togetherness and the displayed text shared by every hint kind.
#include "model/Hint.hpp"

#include <algorithm>
#include <unordered_set>

#include "model/HexCell.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

// One shared empty list that lives as long as the program, so get_members() can return a reference
// even when there is nothing to list.
const std::vector<HexCell*>& Hint::no_members() {
    static const std::vector<HexCell*> empty;
    return empty;
}

const std::vector<HexCell*>& Hint::get_members() const { return no_members(); }

// -1 stands for no number and differs from 0, a real count of no blue cells; get_display_text()
// turns any negative value into an empty text.
int Hint::get_value() const {
    if (show_info == ShowInfo::NO_NUMBER) return -1;
    const auto& m = get_members();
    return static_cast<int>(std::count_if(m.begin(), m.end(),
                                          [](const HexCell* c) { return c->cell_type == CellType::FULL; }));
}

// With five blue members, two of them revealed, this gives 3.
int Hint::get_remaning_value() const {
    if (show_info == ShowInfo::NO_NUMBER) return -1;
    const auto& m = get_members();
    return static_cast<int>(std::count_if(m.begin(), m.end(), [](const HexCell* c) {
        return c->cell_type == CellType::FULL && !c->revealed;
    }));
}

int Hint::get_display_value() const { return use_auto_count ? get_remaning_value() : get_value(); }

std::vector<HexCell*> Hint::get_unrevealed_members() const {
    std::vector<HexCell*> out;
    for (HexCell* c : get_members()) {
        if (!c->revealed) out.push_back(c);
    }
    return out;
}

bool Hint::has_unrevealed_members() const {
    if (show_info == ShowInfo::NO_NUMBER) return false;
    const auto& m = get_members();
    return std::any_of(m.begin(), m.end(), [](const HexCell* c) { return !c->revealed; });
}

bool Hint::is_together() const {
    if (!has_togetherness_info()) return true;
    // A stored state wins over the cells; they are examined only while it is UNKNOWN.
    if (_togetherness_state != TogethernessState::UNKNOWN) {
        return _togetherness_state == TogethernessState::CONSECUTIVE;
    }
    return cells_are_together();
}

bool Hint::cells_are_together() const {
    std::vector<HexCell*> blue;
    for (HexCell* c : get_members()) {
        if (c->cell_type == CellType::FULL) blue.push_back(c);
    }
    return blue.empty() || _check_togetherness(blue);
}

// Walks from the first blue cell to its blue neighbours and compares how many were reached. If two
// of three blue cells touch and the third stands alone, 2 are reached out of 3 and the answer is
// false. List order plays no part, so a group may span the end and start of a ring.
bool Hint::_check_togetherness(const std::vector<HexCell*>& blue) const {
    if (blue.size() <= 1) return true;
    const std::unordered_set<const HexCell*> set(blue.begin(), blue.end());
    std::unordered_set<const HexCell*> reached{blue.front()};
    std::vector<const HexCell*> frontier{blue.front()};
    while (!frontier.empty()) {
        const HexCell* c = frontier.back();
        frontier.pop_back();
        for (const HexCell* n : c->neighbors) {
            // insert() reports true only the first time, so mutual neighbours cannot keep the walk
            // going forever.
            if (set.contains(n) && reached.insert(n).second) frontier.push_back(n);
        }
    }
    return reached.size() == set.size();
}

std::string Hint::get_display_text() const {
    const int value = get_display_value();
    if (value < 0) return {};
    std::string text = std::to_string(value);
    // The marks follow the stored state, not is_together(): a 3 shows as {3} or -3-, and as plain
    // 3 while the state is UNKNOWN.
    if (show_info == ShowInfo::TOGETHERNESS) {
        if (_togetherness_state == TogethernessState::CONSECUTIVE) return "{" + text + "}";
        if (_togetherness_state == TogethernessState::NON_CONSECUTIVE) return "-" + text + "-";
    }
    return text;
}

}  // namespace combrite
