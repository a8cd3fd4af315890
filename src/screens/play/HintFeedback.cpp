// The glow and the sentence of a hint step, with the info line restored when the glow is gone.
#include "play/HintFeedback.hpp"

#include <algorithm>

#include "model/HexGrid.hpp"
#include "play/HintHighlight.hpp"
#include "play/HintWording.hpp"
#include "play/InfoSentence.hpp"

namespace combrite {

// The board owns the highlight as its child, so the pointer is good only while the board lives.
// The info line is only borrowed.
HintFeedback::HintFeedback(HexGrid& board, InfoSentence& info)
    : info_(info), highlight_(board.add_child(std::make_unique<HintHighlight>())) {}

void HintFeedback::show(const SolutionList& step) {
    if (step.empty()) return;
    std::vector<const Hint*> sources;
    for (const SolutionEntry& e : step) {
        for (const Hint* h : e.sources) {
            // A number behind several marks is listed once, so it gets a single ring.
            if (std::find(sources.begin(), sources.end(), h) == sources.end()) sources.push_back(h);
        }
    }
    highlight_->show(sources);
    const std::string text = HintWording::explanation(step);
    // Each line adds 1.2 + 1.3 = 2.5 seconds, so three lines hold for 7.5, while the glow itself
    // still ends after 2.5.
    const auto lines = static_cast<double>(std::ranges::count(text, '\n') + 1);
    info_.say(text, lines * (HintHighlight::HOLD + HintHighlight::FADE));
}

void HintFeedback::point_at(const Hint& hint, const std::string& sentence, double seconds) {
    highlight_->show({&hint});
    info_.say(sentence, seconds);
}

void HintFeedback::clear() {
    highlight_->clear();
    info_.clear();
}

}  // namespace combrite
