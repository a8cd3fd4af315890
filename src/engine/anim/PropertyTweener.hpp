// A track that moves one field of a node from its value at the track's start (after its delay)
// to a target. Starting it stops any other running track on the same field, and the later tracks
// of that other tween on the field, so an older sequence never takes the field back. Does nothing
// once the node is gone.
#pragma once

#include "anim/Tweener.hpp"
#include "core/NodeHandle.hpp"
#include "math/Color.hpp"
#include "math/Vec2.hpp"

namespace combrite {

inline double tween_lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 tween_lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }
inline Color tween_lerp(const Color& a, const Color& b, double t) {
    return {tween_lerp(a.r, b.r, t), tween_lerp(a.g, b.g, t), tween_lerp(a.b, b.b, t), tween_lerp(a.a, b.a, t)};
}

// The part of the replace rule that does not depend on the field's type.
class PropertyTrack : public Tweener {
public:
    const void* field_key() const { return key_; }
    // Called on the field's current track when `by` starts on the same field.
    void stop_replaced(const PropertyTrack& by);

protected:
    PropertyTrack(Tween& tween, Transition transition, Ease ease, const void* key)
        : Tweener(tween, transition, ease), key_(key) {}
    void claim_field();

private:
    const void* key_;
};

template <typename T>
class PropertyTweener : public PropertyTrack {
public:
    PropertyTweener(Tween& tween, Transition transition, Ease ease, NodeHandle<Node> target, T& field, T to,
                    double duration)
        : PropertyTrack(tween, transition, ease, &field), target_(std::move(target)), field_(&field), to_(to),
          duration_(duration) {}

    // Starts from this value instead of the field's value at the start.
    PropertyTweener& from(T value) {
        from_ = value;
        has_from_ = true;
        return *this;
    }

protected:
    void on_start() override {
        if (!target_) return;
        if (!has_from_) from_ = *field_;
        claim_field();
    }
    bool on_update(double eased) override {
        if (!target_) return false;
        *field_ = tween_lerp(from_, to_, eased);
        return true;
    }
    double duration() const override { return duration_; }

private:
    NodeHandle<Node> target_;
    T* field_;
    T from_{};
    T to_;
    double duration_;
    bool has_from_ = false;
};

}  // namespace combrite
