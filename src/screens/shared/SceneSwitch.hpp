// Changing the current screen: the next one is attached beside the current one (so its start-up
// runs at once) and the current one is released at the end of the frame. The play screen and the
// menu reach each other only through the openers a tree's switch is given, so neither includes
// the other.
#pragma once

#include <functional>
#include <memory>

#include "core/Node.hpp"
#include "shared/LevelLaunch.hpp"

namespace combrite {

class SceneSwitch {
public:
    // Where the menu opens when a level is left.
    enum class MenuEntry {
        MAIN_COLUMN,  // plainly, as the program starts it
        LAST_STATE,   // on the panel the save document names
        CAMPAIGN,     // on the campaign panel
    };
    using LevelOpener = std::function<void(Node& current, LevelLaunch launch)>;
    using MenuOpener = std::function<void(Node& current, MenuEntry entry)>;

    void set_openers(LevelOpener level, MenuOpener menu);

    // A play screen on `launch` in the place of `current`, which must be in a tree.
    static void open_level(Node& current, LevelLaunch launch);
    // The menu in the place of `current`, which must be in a tree.
    static void open_menu(Node& current, MenuEntry entry);

    // `current` must have a parent; returns the attached screen.
    template <typename T>
    static T* replace(Node& current, std::unique_ptr<T> next) {
        T* attached = current.parent()->add_child(std::move(next));
        current.queue_free();
        return attached;
    }

private:
    static SceneSwitch& of(Node& current);

    LevelOpener level_;
    MenuOpener menu_;
};

}  // namespace combrite
