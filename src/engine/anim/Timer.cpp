// Timers, next-frame waits and deferred calls.
#include "anim/Timer.hpp"

#include <limits>

#include "anim/Deferred.hpp"
#include "anim/Timers.hpp"
#include "base/Log.hpp"
#include "core/SceneTree.hpp"

namespace combrite {

namespace {
SceneTree* tree_of(Node& owner, const char* what) {
    if (!owner.tree()) Log::error(std::string("ERROR: ") + what + " was asked of a node outside the scene tree");
    return owner.tree();
}

// The caller gets a timer object even when the owner is outside a tree. That one is already
// stopped and in no service, so it never fires.
std::shared_ptr<Timer> start(Node& owner, double period, bool repeat, std::function<void()> fn) {
    auto timer = std::make_shared<Timer>(owner.handle(), period, repeat, std::move(fn));
    if (auto* tree = tree_of(owner, "a timer")) {
        tree->service<Timers>().add(timer);
    } else {
        timer->stop();
    }
    return timer;
}
}  // namespace

Timer::Timer(NodeHandle<Node> owner, double period, bool repeat, std::function<void()> on_timeout)
    : owner_(std::move(owner)), period_(period), remaining_(period), repeat_(repeat),
      on_timeout_(std::move(on_timeout)) {}

std::shared_ptr<Timer> Timer::once(Node& owner, double seconds, std::function<void()> on_timeout) {
    return start(owner, seconds, false, std::move(on_timeout));
}

std::shared_ptr<Timer> Timer::repeating(Node& owner, double period, std::function<void()> on_timeout) {
    return start(owner, period, true, std::move(on_timeout));
}

void Timer::next_frame(Node& owner, std::function<void()> fn) {
    if (auto* tree = tree_of(owner, "a next-frame wait")) tree->service<Timers>().add_next_frame(owner.handle(), std::move(fn));
}

// Subtracts the frame time and fires at most once per call, however large dt is. A freed owner
// ends the timer without a call.
bool Timer::advance(double dt) {
    if (!active_ || !owner_) return false;
    remaining_ -= dt;
    if (remaining_ > 1e-9) return true;  // summed frame times fall a hair short of round periods
    if (repeat_) {
        // The overshoot counts toward the next period: period 1.0 with 0.3 left and dt 0.5 gives
        // -0.2, so 0.8 remains. When more than a whole period was missed the value is held at 0,
        // which fires again on the next frame and drops the other missed beats.
        remaining_ = period_ > 0.0 ? std::max(remaining_ + period_, 0.0) : 0.0;
    } else {
        active_ = false;
    }
    // Called after the state is updated, so on_timeout_ may call stop() and the return value below
    // reflects it.
    if (on_timeout_) on_timeout_();
    return active_;
}

void Timers::add(std::shared_ptr<Timer> timer) { timers_.push_back(std::move(timer)); }

void Timers::add_next_frame(NodeHandle<Node> owner, std::function<void()> fn) {
    next_frame_.push_back({std::move(owner), std::move(fn)});
}

double Timers::time_to_next() const {
    if (!next_frame_.empty() || !due_.empty()) return 0.0;
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& timer : timers_) {
        if (timer->is_active()) soonest = std::min(soonest, std::max(timer->remaining_, 0.0));
    }
    return soonest;
}

void Timers::pass_time(double seconds) {
    for (const auto& timer : timers_) {
        if (timer->is_active()) timer->pass_time(seconds);
    }
}

void Timers::begin_frame() {
    // Appended, not assigned, so waits that are due but have not yet run are kept. A wait queued
    // after this point stays in next_frame_ until the next begin_frame().
    due_.insert(due_.end(), std::make_move_iterator(next_frame_.begin()), std::make_move_iterator(next_frame_.end()));
    next_frame_.clear();
}

void Timers::advance(double dt) {
    // Timers started by a timeout join after this pass and count from the next frame.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback that starts a timer can make timers_
        // reallocate while this one is still running.
        auto timer = timers_[i];
        timer->advance(dt);
    }
    // Removal waits until the loop is over so that its indices stay valid.
    std::erase_if(timers_, [](const auto& t) { return !t->is_active(); });

    // Taken out of the member before any call runs, so the loop does not depend on a list that a
    // callback could change.
    auto waits = std::move(due_);
    due_.clear();
    for (auto& wait : waits) {
        // Checked right before each call, since an earlier wait may have freed this owner.
        if (wait.owner) wait.fn();
    }
}

void Deferred::call(Node& owner, std::function<void()> fn) {
    if (auto* tree = tree_of(owner, "a deferred call")) tree->service<Deferred>().add(owner.handle(), std::move(fn));
}

void Deferred::add(NodeHandle<Node> owner, std::function<void()> fn) { calls_.push_back({std::move(owner), std::move(fn)}); }

void Deferred::run() {
    // A bounded number of rounds guards against calls that keep deferring themselves.
    for (int round = 0; round < 64 && !calls_.empty(); ++round) {
        // Calls deferred by this batch land in the emptied calls_ and run in the next round.
        // Whatever is left after 64 rounds stays queued for the next run().
        auto batch = std::move(calls_);
        calls_.clear();
        for (auto& c : batch) {
            if (c.owner) c.fn();
        }
    }
}

}  // namespace combrite
