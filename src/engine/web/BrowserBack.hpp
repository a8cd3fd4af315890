// The phone's back gesture (and the browser's back button) as the platform's back request. The
// page keeps one history entry of its own above the one it was opened on, added at the player's
// first tap or key (browsers skip entries a page adds without one); going back from it is taken
// as a back request and the entry is put back at once. Leaving goes back past both entries, to
// wherever the player came from.
#pragma once

namespace combrite {

class BrowserBack {
public:
    BrowserBack();
    // Back requests that arrived since the last call.
    int take_requests();
    // Leaves the page the way the player came; where there is nothing to go back to, the page stays.
    void leave_page();
};

}  // namespace combrite
