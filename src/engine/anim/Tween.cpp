// Steps, tracks and the life of a tween.
#include "anim/Tween.hpp"

#include <algorithm>

#include "anim/CallbackTweener.hpp"
#include "anim/IntervalTweener.hpp"
#include "anim/TweenRunner.hpp"
#include "base/Log.hpp"
#include "core/SceneTree.hpp"

namespace combrite {

void PropertyTrack::claim_field() { tween_->claim_field(*this); }

// A track of the same tween stops only this one, so a sequence can move one field several times in
// a row. A track of another tween makes this tween give up the field in all its steps.
void PropertyTrack::stop_replaced(const PropertyTrack& by) {
    stop();
    if (by.tween_ != tween_) tween_->forfeit_field(key_);
}

Tween::Tween(NodeHandle<Node> bound) : bound_(std::move(bound)) {}

Tween::~Tween() { release_fields(); }

std::shared_ptr<Tween> Tween::create(Node& bound) {
    auto tween = std::make_shared<Tween>(bound.handle());
    if (!bound.tree()) {
        Log::error("ERROR: a tween was made for a node outside the scene tree; it will not run");
        // The caller still gets a usable object to add tracks to, but advance() returns at once
        // and finished is not emitted.
        tween->running_ = false;
        return tween;
    }
    bound.tree()->service<TweenRunner>().add(tween);
    return tween;
}

void Tween::add_track(std::unique_ptr<Tweener> track) {
    // Tracks in one step run together. The first track opens a step, and chain_next_ wins over
    // both parallel flags. The two "next" flags apply to one track and are cleared below, while
    // parallel_all_ stays.
    const bool join = !steps_.empty() && !chain_next_ && (parallel_all_ || parallel_next_);
    if (!join) steps_.emplace_back();
    steps_.back().push_back(std::move(track));
    parallel_next_ = false;
    chain_next_ = false;
}

Tweener& Tween::tween_callback(std::function<void()> callback) {
    auto track = std::make_unique<CallbackTweener>(*this, std::move(callback));
    auto& ref = *track;
    add_track(std::move(track));
    return ref;
}

Tweener& Tween::tween_interval(double seconds) {
    auto track = std::make_unique<IntervalTweener>(*this, seconds);
    auto& ref = *track;
    add_track(std::move(track));
    return ref;
}

// Ends the tween where it stands, without emitting finished.
void Tween::kill() {
    running_ = false;
    release_fields();
}

bool Tween::advance(double dt) {
    if (!running_) return false;
    if (!bound_) {
        kill();
        return false;
    }
    // Leftover time of a finished step carries into the next, so chained durations add up exactly.
    while (running_ && current_step_ < steps_.size()) {
        // A step ends with its slowest track, so the smallest rest is carried on: with dt 0.5 and
        // rests of 0.2 and 0.3, the next step starts with 0.2. A negative rest means that track is
        // still running.
        double leftover = dt;
        bool step_done = true;
        for (auto& track : steps_[current_step_]) {
            const double rest = track->advance(dt);
            if (!running_) return false;  // a callback killed this tween
            if (rest < 0.0) {
                step_done = false;
            } else {
                leftover = std::min(leftover, rest);
            }
        }
        if (!step_done) return true;
        ++current_step_;
        dt = leftover;
    }
    if (!running_) return false;
    // The tween is over and its fields are released before finished is emitted, so a handler sees
    // it as ended and can start another tween on the same fields.
    running_ = false;
    release_fields();
    finished.emit();
    return false;
}

void Tween::claim_field(PropertyTrack& track) {
    if (runner_) runner_->claim(track);
}

void Tween::forfeit_field(const void* key) {
    // Covers every step, including those not yet reached, which would otherwise take the field
    // back later.
    for (auto& step : steps_) {
        for (auto& track : step) {
            auto* property = dynamic_cast<PropertyTrack*>(track.get());
            if (property && property->field_key() == key) static_cast<Tweener*>(property)->stop();
        }
    }
}

void Tween::release_fields() {
    if (!runner_) return;
    for (auto& step : steps_) {
        for (auto& track : step) {
            if (auto* property = dynamic_cast<PropertyTrack*>(track.get())) runner_->release(*property);
        }
    }
}

}  // namespace combrite
