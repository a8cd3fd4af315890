// Opacity animations of menu elements.
#include "menu/MenuFade.hpp"

#include "anim/Tween.hpp"
#include "gui/Control.hpp"

namespace combrite {

// Runs at most one opacity tween on an element, since each operation first stops the one before.
// Fades start from the element's present opacity, so a reversed fade goes on from where it was
// unless prepare sets another start.
void MenuFade::fade_in() {
    stop();
    tween_ = Tween::create(*element_);
    tween_->tween_property(*element_, element_->modulate.a, 1.0, TRANSITION_DURATION).set_trans(Transition::LINEAR);
}

void MenuFade::fade_out() {
    stop();
    tween_ = Tween::create(*element_);
    tween_->tween_property(*element_, element_->modulate.a, 0.0, TRANSITION_DURATION).set_trans(Transition::LINEAR);
    // The callback holds the element itself, not this MenuFade.
    Control* element = element_;
    tween_->tween_callback([element] { element->hide(); });
}

void MenuFade::prepare(double opacity) {
    stop();
    element_->modulate.a = opacity;
}

void MenuFade::show_at_once() {
    stop();
    element_->show();
    element_->modulate.a = 1.0;
    element_->pivot_offset = element_->size() / 2.0;
}

void MenuFade::stop() {
    if (tween_) tween_->kill();
    tween_.reset();
}

bool MenuFade::is_running() const { return tween_ && tween_->is_running(); }

}  // namespace combrite
