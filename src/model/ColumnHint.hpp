// The hint of a line marker: the cells along its line; together means one unbroken run.
#pragma once

#include "model/Hint.hpp"

namespace combrite {

class HexColumn;

class ColumnHint : public Hint {
public:
    explicit ColumnHint(HexColumn* owner = nullptr) : _column(owner) {}

    HexColumn* _column;  // the owner, which outlives its hint

    const std::vector<HexCell*>& get_members() const override;

protected:
    bool _check_togetherness(const std::vector<HexCell*>& blue) const override;
};

}  // namespace combrite
