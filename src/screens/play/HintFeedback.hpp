// What a hint step shows the player besides its marks: the glow around the numbers it came
// from and, for as long as the glow lasts, the rule in one sentence on the info line.
#pragma once

#include <memory>
#include <string>

#include "solver/SolutionEntry.hpp"

namespace combrite {

class HexGrid;
class HintHighlight;
class Node;
class PlayScreenUi;
class Timer;

class HintFeedback {
public:
    // `owner` runs the timer; the glow lives on the board, the sentence on the ui's info line.
    HintFeedback(Node& owner, HexGrid& board, PlayScreenUi& ui);
    ~HintFeedback();

    // The step's marks as applied: every source of them glows, the first one's rule is worded.
    void show(const SolutionList& step);
    // Ends the glow and puts the info line back.
    void clear();
    const HintHighlight& highlight() const { return *highlight_; }

private:
    Node& owner_;
    PlayScreenUi& ui_;
    HintHighlight* highlight_;
    std::shared_ptr<Timer> restore_;
    std::string help_;     // the info line's text before the sentence
    bool worded_ = false;  // the sentence is showing

    void _restore_info();
};

}  // namespace combrite
