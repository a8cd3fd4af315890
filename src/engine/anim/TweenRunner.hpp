// The tree service that owns running tweens and advances them at the tween stage of a frame.
// It also keeps, per animated field, the track now moving it: a new track on the field stops it.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace combrite {

class Tween;
class PropertyTrack;

class TweenRunner {
public:
    TweenRunner() = default;
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void add(std::shared_ptr<Tween> tween);
    void advance(double dt);
    std::size_t running_count() const { return tweens_.size(); }

private:
    friend class Tween;
    void claim(PropertyTrack& track);
    void release(const PropertyTrack& track);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::unordered_map<const void*, PropertyTrack*> owners_;
};

}  // namespace combrite
