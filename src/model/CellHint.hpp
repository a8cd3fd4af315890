// The hint of a revealed cell: a black cell counts its neighbours, a blue one its flower.
#pragma once

#include "model/Hint.hpp"

namespace combrite {

class CellHint : public Hint {
public:
    explicit CellHint(HexCell* owner = nullptr) : _cell(owner) {}

    HexCell* _cell;  // the owner, which outlives its hint

    const std::vector<HexCell*>& get_members() const override;
};

}  // namespace combrite
