// The level a random-level code names: made by the generator from the code alone, so the same
// code gives the same board on every device.
#pragma once

#include <string>

#include "analysis/RandomLevelCode.hpp"

namespace combrite {

class RandomLevel {
public:
    // The level text; its title carries the code.
    static std::string make(const RandomLevelCode& code);
};

}  // namespace combrite
