// Whether the vault's levels are here: the browser page fetches them after its first frame, so
// that the first frame comes sooner; everywhere else they ship with the game.
#pragma once

namespace combrite {

class VaultDownload {
public:
    enum class State { HERE, COMING, FAILED };

    static State state();
    static void set_state(State state);
};

}  // namespace combrite
