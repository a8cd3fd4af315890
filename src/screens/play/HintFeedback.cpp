// The glow and the sentence of a hint step, with the info line restored when the glow is gone.
#include "play/HintFeedback.hpp"

#include <algorithm>

#include "anim/Timer.hpp"
#include "model/HexGrid.hpp"
#include "play/HintHighlight.hpp"
#include "play/HintWording.hpp"
#include "play/PlayScreenUi.hpp"

namespace combrite {

HintFeedback::HintFeedback(Node& owner, HexGrid& board, PlayScreenUi& ui)
    : owner_(owner), ui_(ui), highlight_(board.add_child(std::make_unique<HintHighlight>())) {}

HintFeedback::~HintFeedback() = default;

void HintFeedback::show(const SolutionList& step) {
    if (step.empty()) return;
    std::vector<const Hint*> sources;
    for (const SolutionEntry& e : step) {
        for (const Hint* h : e.sources) {
            if (std::find(sources.begin(), sources.end(), h) == sources.end()) sources.push_back(h);
        }
    }
    highlight_->show(sources);
    if (!worded_) help_ = ui_.info_text();
    if (restore_) restore_->stop();
    worded_ = true;
    ui_.set_info(HintWording::sentence(step.front()));
    restore_ = Timer::once(owner_, HintHighlight::HOLD + HintHighlight::FADE, [this] { _restore_info(); });
}

void HintFeedback::clear() {
    highlight_->clear();
    if (restore_) restore_->stop();
    _restore_info();
}

void HintFeedback::_restore_info() {
    if (!worded_) return;
    worded_ = false;
    ui_.set_info(help_);
}

}  // namespace combrite
