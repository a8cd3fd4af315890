// Advancing the tree's tweens and the one-track-per-field rule.
#include "anim/TweenRunner.hpp"

#include <algorithm>

#include "anim/PropertyTweener.hpp"
#include "anim/Tween.hpp"

namespace combrite {

TweenRunner::~TweenRunner() {
    for (auto& tween : tweens_) {
        tween->kill();
        tween->runner_ = nullptr;
    }
}

void TweenRunner::add(std::shared_ptr<Tween> tween) {
    tween->runner_ = this;
    tweens_.push_back(std::move(tween));
}

void TweenRunner::advance(double dt) {
    // Tweens made while advancing join at the end and advance in this same pass.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto tween = tweens_[i];  // keeps it alive through its callbacks
        tween->advance(dt);
    }
    std::erase_if(tweens_, [](const auto& t) {
        if (t->is_running()) return false;
        t->runner_ = nullptr;
        return true;
    });
}

void TweenRunner::claim(PropertyTrack& track) {
    auto& owner = owners_[track.field_key()];
    if (owner && owner != &track) owner->stop_replaced(track);
    owner = &track;
}

void TweenRunner::release(const PropertyTrack& track) {
    auto it = owners_.find(track.field_key());
    if (it != owners_.end() && it->second == &track) owners_.erase(it);
}

}  // namespace combrite
