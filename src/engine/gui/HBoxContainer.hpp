// A row of children, left to right.
#pragma once

#include "gui/BoxContainer.hpp"

namespace combrite {

class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

}  // namespace combrite
