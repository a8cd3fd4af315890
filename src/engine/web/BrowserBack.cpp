// The history entry that catches the back gesture.
#include "web/BrowserBack.hpp"

#include <emscripten.h>

namespace {

// Counts back gestures on the page until the game polls for them. The constructor installs the
// listeners and creates the shared Module.combriteBack record, so it must run before the other two
// calls; take_requests() reads the count and zeroes it.
EM_JS(void, back_install, (), {
    var back = Module.combriteBack = { pending: 0, armed: false };
    var guard = function() { history.pushState({ combrite: "guard" }, ""); };
    var arm = function() {
        if (back.armed) return;
        back.armed = true;
        history.replaceState({ combrite: "base" }, "");
        guard();
    };
    ["click", "keydown", "touchend"].forEach(function(type) { window.addEventListener(type, arm, true); });
    window.addEventListener("popstate", function(e) {
        // Going back from the guard lands on the base entry, so a popstate with other state is no
        // back request.
        if (!back.armed || !e.state || e.state.combrite !== "base") return;
        back.pending++;
        guard();
    });
});

EM_JS(int, back_take, (), {
    var n = Module.combriteBack.pending;
    Module.combriteBack.pending = 0;
    return n;
});

EM_JS(void, back_leave, (), { history.go(Module.combriteBack.armed ? -2 : -1); });

}  // namespace

namespace combrite {

BrowserBack::BrowserBack() { back_install(); }

int BrowserBack::take_requests() { return back_take(); }

void BrowserBack::leave_page() { back_leave(); }

}  // namespace combrite
