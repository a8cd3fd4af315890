// The wordings of the hint rules. "%n" stands for the number, "%w" for where it stands.
#include "play/HintWording.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "model/CellHint.hpp"
#include "model/ColumnHint.hpp"
#include "model/HexCell.hpp"

namespace combrite {

namespace {

// Turns a solver step into the lines the player reads. The explanation gathers marks that share a
// rule and sources into groups and asks for one sentence per group; the sentence takes its wording
// from this table by rule and fills the two placeholders from the mark's first source. A rule with
// no entry here gives an empty sentence, so a new rule needs a row, and the array's size has to
// grow with it.
constexpr std::array<std::pair<HintRule, std::string_view>, 8> WORDINGS{{
    {HintRule::COUNT_REACHED, "%n %w: all its blue cells are found, so the rest are black"},
    {HintRule::COUNT_NEEDS_ALL, "%n %w: it needs every hidden cell it has, so they are blue"},
    {HintRule::TOGETHER, "%n %w: its blue cells are together"},
    {HintRule::APART, "%n %w: its blue cells are not all together"},
    {HintRule::NESTED, "One number's hidden cells lie inside another's: the cells left over hold the difference"},
    {HintRule::PAIR_PROOF, "These two numbers share hidden cells: only this fits both"},
    {HintRule::BOARD_PROOF, "All the numbers in view together allow only this"},
    {HintRule::COUNT_PROOF, "All the numbers in view and the count of blue cells left allow only this"},
}};

// The hint's dynamic type decides the phrase. A cell hint without a cell, or on a cell that is not
// full, reads "around this cell"; a hint that is no cell hint is taken as a line's.
std::string_view where(const Hint& hint) {
    if (const auto* cell = dynamic_cast<const CellHint*>(&hint)) {
        return cell->_cell && cell->_cell->cell_type == CellType::FULL ? "in this flower" : "around this cell";
    }
    return "on this line";
}

// Fills the first occurrence only and leaves a text without the key as it is, so wordings without
// placeholders pass through unchanged.
void replace(std::string& text, std::string_view key, std::string_view with) {
    const auto at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), with);
}

}  // namespace

std::string HintWording::number_text(const Hint& hint) {
    const std::string value = std::to_string(hint.get_value());
    if (!hint.has_togetherness_info()) return value;
    if (hint._togetherness_state == TogethernessState::CONSECUTIVE) return "{" + value + "}";
    if (hint._togetherness_state == TogethernessState::NON_CONSECUTIVE) return "-" + value + "-";
    return value;
}

std::string HintWording::sentence(const SolutionEntry& mark) {
    std::string text;
    for (const auto& [rule, wording] : WORDINGS) {
        if (rule == mark.rule) text = wording;
    }
    if (!mark.sources.empty()) {
        replace(text, "%n", number_text(*mark.sources.front()));
        replace(text, "%w", where(*mark.sources.front()));
    }
    return text;
}

std::string HintWording::explanation(const SolutionList& step) {
    std::vector<const SolutionEntry*> groups;  // the first mark of each
    // The groups point into the step itself, which outlives them here. The search through them
    // keeps the order of first marks, which a sorted set would lose.
    for (const SolutionEntry& e : step) {
        const bool known = std::ranges::any_of(
            groups, [&](const SolutionEntry* g) { return g->rule == e.rule && g->sources == e.sources; });
        if (!known) groups.push_back(&e);
    }
    // When the groups do not fit, the last line is given up for the count: three groups take three
    // lines, five take two lines and "and 3 more".
    const std::size_t worded = groups.size() <= MAX_LINES ? groups.size() : MAX_LINES - 1;
    std::string text;
    for (std::size_t i = 0; i < worded; ++i) text += (i ? "\n" : "") + sentence(*groups[i]);
    if (worded < groups.size()) text += "\nand " + std::to_string(groups.size() - worded) + " more";
    return text;
}

}  // namespace combrite
