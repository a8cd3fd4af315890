// What the settings hand the chosen palette to: the process's theme, which the screens style
// themselves by. The settings know it by this alone, so they stay below the drawing.
#pragma once

#include "services/ThemeMode.hpp"

namespace combrite {

class ThemeHolder {
public:
    virtual void set_theme(ThemeMode theme) = 0;

protected:
    ~ThemeHolder() = default;
};

}  // namespace combrite
