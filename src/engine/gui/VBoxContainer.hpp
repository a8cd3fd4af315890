// A column of children, top to bottom.
#pragma once

#include "gui/BoxContainer.hpp"

namespace combrite {

class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

}  // namespace combrite
