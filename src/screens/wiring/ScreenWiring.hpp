// Ties the screen rooms together: a tree's scene switch learns how to open the play screen and
// the menu. The program does this once for its tree, before the first screen.
#pragma once

namespace combrite {

class SceneTree;

class ScreenWiring {
public:
    static void install(SceneTree& tree);
};

}  // namespace combrite
