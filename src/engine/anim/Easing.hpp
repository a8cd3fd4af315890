// Easing curves for property animation: transition LINEAR, SINE or BACK (the usual overshoot
// curve, s = 1.70158) shaped by ease IN, OUT or IN_OUT. apply() maps progress 0..1 to the
// eased value (0 at 0, 1 at 1; BACK leaves that range in between).
#pragma once

namespace combrite {

enum class Transition { LINEAR, SINE, BACK };
enum class Ease { IN, OUT, IN_OUT };

class Easing {
public:
    static double apply(Transition transition, Ease ease, double t);
};

}  // namespace combrite
