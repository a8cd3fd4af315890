// Hints that share cells, gathered for the solver. Refers to hints; owns none.
#pragma once

#include <algorithm>
#include <vector>

#include "model/Hint.hpp"

namespace combrite {

class HintGroup {
public:
    std::vector<Hint*> hints;

    void add_hint(Hint* hint) {
        if (std::find(hints.begin(), hints.end(), hint) == hints.end()) hints.push_back(hint);
    }
    bool has_interactions() const { return hints.size() > 1; }
};

}  // namespace combrite
