// A track that only takes time: a pause in a sequence.
#pragma once

#include "anim/Tweener.hpp"

namespace combrite {

class IntervalTweener : public Tweener {
public:
    IntervalTweener(Tween& tween, double seconds)
        : Tweener(tween, Transition::LINEAR, Ease::IN), seconds_(seconds) {}

protected:
    bool on_update(double /*eased*/) override { return true; }
    double duration() const override { return seconds_; }

private:
    double seconds_;
};

}  // namespace combrite
