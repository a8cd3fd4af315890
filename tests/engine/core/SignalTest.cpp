// Connections end with either end, and emitting survives handlers that change connections.
#include <gtest/gtest.h>

#include <memory>

#include "core/Node.hpp"
#include "core/Signal.hpp"

namespace combrite {
namespace {

// Covers how long a connection lasts and what handlers may do to it. Receiver derives from
// Trackable, which lets a signal tie a connection to the receiver's life. The tests destroy either
// end or change connections inside a handler, then read the connection state and the call
// counters.
struct Receiver : Trackable {
    int calls = 0;
};

TEST(Signal, ConnectionEndsWhenTheReceiverIsDestroyed) {
    Signal<int> sig;
    auto r = std::make_unique<Receiver>();
    Connection c = sig.connect(*r, [rp = r.get()](int v) { rp->calls += v; });
    sig.emit(2);
    EXPECT_EQ(r->calls, 2);
    r.reset();
    EXPECT_FALSE(c.connected());
    sig.emit(5);  // would write to freed memory if the connection lived on
    EXPECT_EQ(sig.connection_count(), 0u);
}

TEST(Signal, ConnectionEndsWhenTheSignalIsDestroyed) {
    Receiver r;
    Connection c;
    {
        Signal<> sig;
        c = sig.connect(r, [&r] { ++r.calls; });
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
}

TEST(Signal, HandlersMayDisconnectAndConnectWhileEmitting) {
    Signal<> sig;
    int first = 0, second = 0, late = 0;
    Connection c1;
    // The handler captures c1 by reference because the connection is assigned only after the
    // lambda has been made.
    c1 = sig.connect([&] { ++first; c1.disconnect(); });
    sig.connect([&] {
        ++second;
        // Each run adds one more handler. After the second emit there are two of them, but only
        // the one from the first emit has been called, so late is 1.
        sig.connect([&] { ++late; });
    });
    sig.emit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 0) << "a handler connected during emission waits for the next one";
    sig.emit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(late, 1);
}

TEST(Signal, ReceiverDestroyedByAnEarlierHandlerIsNotCalled) {
    Signal<> sig;
    auto r = std::make_unique<Receiver>();
    sig.connect([&] { r.reset(); });
    sig.connect(*r, [&] { ADD_FAILURE() << "called after its receiver died"; });
    sig.emit();
    EXPECT_EQ(r, nullptr);
}

}  // namespace
}  // namespace combrite
