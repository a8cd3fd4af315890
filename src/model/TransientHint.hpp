// A hint over an explicit cell set, made by the solver; owned by its maker.
#pragma once

#include "model/Hint.hpp"

namespace combrite {

class TransientHint : public Hint {
public:
    std::vector<HexCell*> members;

    const std::vector<HexCell*>& get_members() const override { return members; }
};

}  // namespace combrite
