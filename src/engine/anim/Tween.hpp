// Property animation: a list of steps, each a group of tracks that run together; a step starts
// when the one before it ends. Tracks are added in sequence unless parallel() (for the next
// track) or set_parallel(true) (for all later ones) groups them with the previous track.
//
//   auto tween = Tween::create(*cell);  // runs in cell's tree, dies with cell
//   tween->tween_property(*cell, cell->scale, Vec2{1.15, 1.15}, 0.125)
//       .set_trans(Transition::BACK).set_ease(Ease::OUT);
//   tween->tween_property(*cell, cell->scale, Vec2{1, 1}, 0.125).set_trans(Transition::SINE);
//
// Tweens advance at the tween stage of each frame, starting with the frame after creation (or the
// same frame when made during input). The tree's TweenRunner owns running tweens; the returned
// pointer lets the caller kill() it or test is_running(). Tracks write to fields whose node must
// be given as target: a freed target makes its track stop; a freed bound node kills the tween.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "anim/Easing.hpp"
#include "anim/PropertyTweener.hpp"
#include "anim/Tweener.hpp"
#include "core/Node.hpp"
#include "core/NodeHandle.hpp"
#include "core/Signal.hpp"

namespace combrite {

class TweenRunner;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // A new running tween bound to `bound`, which must be inside a scene tree (else it never runs
    // and an error is logged).
    static std::shared_ptr<Tween> create(Node& bound);
    ~Tween();

    template <typename T>
    PropertyTweener<T>& tween_property(Node& target, T& field, std::type_identity_t<T> to, double duration) {
        auto track = std::make_unique<PropertyTweener<T>>(*this, transition_, ease_, target.handle(), field, to,
                                                          duration);
        auto& ref = *track;
        add_track(std::move(track));
        return ref;
    }
    Tweener& tween_callback(std::function<void()> callback);
    Tweener& tween_interval(double seconds);

    Tween& set_parallel(bool parallel = true) { parallel_all_ = parallel; return *this; }
    Tween& parallel() { parallel_next_ = true; return *this; }
    Tween& chain() { chain_next_ = true; return *this; }
    // Defaults for tracks added after the call.
    Tween& set_trans(Transition transition) { transition_ = transition; return *this; }
    Tween& set_ease(Ease ease) { ease_ = ease; return *this; }

    // Stops where it is: no further writes, no callbacks, no `finished`.
    void kill();
    bool is_running() const { return running_; }

    // Emitted once when the last step ends.
    Signal<> finished;

    explicit Tween(NodeHandle<Node> bound);  // use create()

private:
    friend class TweenRunner;
    friend class PropertyTrack;
    void add_track(std::unique_ptr<Tweener> track);
    // Advances by dt; false once the tween is over.
    bool advance(double dt);
    void claim_field(PropertyTrack& track);
    void release_fields();
    // Another tween took this field: none of this tween's tracks may move it any more.
    void forfeit_field(const void* key);

    NodeHandle<Node> bound_;
    TweenRunner* runner_ = nullptr;
    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    std::size_t current_step_ = 0;
    Transition transition_ = Transition::LINEAR;
    Ease ease_ = Ease::IN_OUT;
    bool parallel_all_ = false;
    bool parallel_next_ = false;
    bool chain_next_ = false;
    bool running_ = true;
};

}  // namespace combrite
