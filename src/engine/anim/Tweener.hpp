// One track of a Tween: a property change, a callback or a pause. Tracks of one step run together;
// each may wait a start delay first. Setters return the track so calls can be chained.
#pragma once

#include "anim/Easing.hpp"

namespace combrite {

class Tween;

class Tweener {
public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    Tweener& set_delay(double seconds) { delay_ = seconds; return *this; }
    Tweener& set_trans(Transition transition) { transition_ = transition; return *this; }
    Tweener& set_ease(Ease ease) { ease_ = ease; return *this; }

    bool is_finished() const { return finished_; }

protected:
    Tweener(Tween& tween, Transition transition, Ease ease)
        : tween_(&tween), transition_(transition), ease_(ease) {}

    // Called once when the delay is over, before the first update.
    virtual void on_start() {}
    // Progress from 0 to 1 (eased by the caller); returns false when the track cannot go on.
    virtual bool on_update(double eased) = 0;
    virtual double duration() const { return 0.0; }
    // Ends the track where it is, without touching its target again.
    void stop() { finished_ = true; }

    Tween* tween_;
    Transition transition_;
    Ease ease_;

private:
    friend class Tween;
    // Advances by dt; returns the unused time once finished, or a negative number while running.
    double advance(double dt);

    double delay_ = 0.0;
    double elapsed_ = 0.0;  // since the track was reached, delay included
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace combrite
