// A track that calls a function once it is reached (after its delay).
#pragma once

#include <functional>

#include "anim/Tweener.hpp"

namespace combrite {

class CallbackTweener : public Tweener {
public:
    CallbackTweener(Tween& tween, std::function<void()> callback)
        : Tweener(tween, Transition::LINEAR, Ease::IN), callback_(std::move(callback)) {}

protected:
    void on_start() override {
        if (callback_) callback_();
    }
    bool on_update(double /*eased*/) override { return true; }

private:
    std::function<void()> callback_;
};

}  // namespace combrite
