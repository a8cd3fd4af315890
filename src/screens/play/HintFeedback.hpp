// What a hint step shows the player besides its marks: the glow around the numbers it came
// from and the rules that applied, worded on the info line.
#pragma once

#include <string>

#include "solver/SolutionEntry.hpp"

namespace combrite {

class HexGrid;
class HintHighlight;
class InfoSentence;

class HintFeedback {
public:
    // The glow lives on the board, the sentence on the info line.
    HintFeedback(HexGrid& board, InfoSentence& info);

    // The step's marks as applied: every source of them glows and every mark is explained, a
    // line for each rule and its numbers, held longer the more lines there are.
    void show(const SolutionList& step);
    // One number glows and the sentence about it holds for `seconds`.
    void point_at(const Hint& hint, const std::string& sentence, double seconds);
    // Ends the glow and puts the info line back.
    void clear();
    const HintHighlight& highlight() const { return *highlight_; }

private:
    InfoSentence& info_;
    HintHighlight* highlight_;
};

}  // namespace combrite
