// Ring and line index arithmetic for the togetherness rules; pure functions of their arguments.
#include "solver/HexSolverUtil.hpp"

#include <algorithm>

namespace combrite {

// Handles index arithmetic on a ring and splits index lists into stretches, on a ring or on a
// line. The small step and distance functions carry the larger ring ones: gaps, overlaps and
// possible ranges are walked with _circular_add, and sorting ranks by forward distance. A section
// runs forward from start to end inclusive, so start > end means it passes the last index.
// _open_or_full marks usable members for both the arc and the segment search, and the ring form of
// the spans joins what the line form splits. Nothing is kept between calls.
int HexSolverUtil::_circular_add(int index, int offset, int total_size) {
    return (index + offset) % total_size;
}

// Adding total_size before the remainder keeps the result from going negative for offsets up to
// total_size: 1 - 3 on a ring of 6 gives 4.
int HexSolverUtil::_circular_subtract(int index, int offset, int total_size) {
    return (index - offset + total_size) % total_size;
}

// Counts forward steps only, so on a ring of 6 the way from 5 to 1 is 2 but from 1 to 5 is 4.
// Equal indices give 0, not a full turn.
int HexSolverUtil::_get_circular_distance(int start, int end, int total_size) {
    return end >= start ? end - start : total_size - start + end;
}

int HexSolverUtil::_get_circular_distance_from_start(int section_start, int index, int total_size) {
    return _get_circular_distance(section_start, index, total_size);
}

HexSolverUtil::Indices HexSolverUtil::_get_circular_range(int start, int end, int total_size) {
    Indices out;
    if (start <= end) {
        for (int i = start; i <= end; ++i) out.push_back(i);
        return out;
    }
    for (int i = start; i < total_size; ++i) out.push_back(i);
    for (int i = 0; i <= end; ++i) out.push_back(i);
    return out;
}

// A wrapped section is two tails of the index range, hence the or: 4 to 1 on a ring of 6 takes 5
// and 0 but not 3.
bool HexSolverUtil::_index_in_circular_section(int index, int section_start, int section_end, int /*total_size*/) {
    if (section_start <= section_end) return section_start <= index && index <= section_end;
    return index >= section_start || index <= section_end;
}

// Plain numeric order would tear a wrapped section apart: with section_start 4 on a ring of 6, {0,
// 1, 4, 5} becomes {4, 5, 0, 1}.
HexSolverUtil::Indices HexSolverUtil::_sort_circular_indices(const Indices& indices, int section_start,
                                                             int total_size) {
    Indices out = indices;
    std::sort(out.begin(), out.end(), [&](int a, int b) {
        return _get_circular_distance_from_start(section_start, a, total_size) <
               _get_circular_distance_from_start(section_start, b, total_size);
    });
    return out;
}

// Both ends are left out, so neighbours give an empty gap, while equal indices give the rest of
// the ring.
HexSolverUtil::Indices HexSolverUtil::_get_circular_gap(int start_idx, int end_idx, int total_size) {
    Indices out;
    // Bounded by the ring size so that equal indices cannot loop forever.
    for (int i = _circular_add(start_idx, 1, total_size), steps = 0; i != end_idx && steps < total_size;
         i = _circular_add(i, 1, total_size), ++steps) {
        out.push_back(i);
    }
    return out;
}

HexSolverUtil::Indices HexSolverUtil::_get_circular_overlap_positions(int section_start, int section_end,
                                                                      int overlap_size, int total_size) {
    const int length = _get_circular_distance(section_start, section_end, total_size) + 1;
    if (overlap_size <= 0 || overlap_size > length) return {};
    // The block sits in the middle of the section. A run of 4 in the section 4 to 2 on a ring of 6
    // (length 5) covers 3 cells wherever it lies; first is 4 + (5 - 3) / 2 = 5, giving 5, 0, 1.
    const int first = _circular_add(section_start, (length - overlap_size) / 2, total_size);
    Indices out;
    for (int k = 0; k < overlap_size; ++k) out.push_back(_circular_add(first, k, total_size));
    return out;
}

HexSolverUtil::Indices HexSolverUtil::_get_circular_possible_range(int leftmost_full, int rightmost_full,
                                                                   int max_extension, int section_start,
                                                                   int section_end, int total_size) {
    const int d = _get_circular_distance(leftmost_full, rightmost_full, total_size);
    // The remainder keeps the offset within what _circular_subtract can take when the extension is
    // longer than the ring.
    const int walk_start = _circular_subtract(leftmost_full, max_extension % total_size, total_size);
    // Capped at the ring size so that no index is visited twice when the extensions from both
    // sides meet.
    const int visits = std::min(total_size, d + 2 * max_extension + 1);
    Indices out;
    for (int k = 0; k < visits; ++k) {
        const int i = _circular_add(walk_start, k, total_size);
        if (_index_in_circular_section(i, section_start, section_end, total_size)) out.push_back(i);
    }
    return out;
}

std::vector<HexSolverUtil::CircularSection> HexSolverUtil::_get_continuous_sections_circular(
    const Members& members, const Indices& revealed_empty_indices) {
    const int n = static_cast<int>(members.size());
    if (revealed_empty_indices.empty()) return {{0, n - 1, n}};
    Indices e = revealed_empty_indices;
    std::sort(e.begin(), e.end());
    const std::size_t k = e.size();
    std::vector<CircularSection> out;
    for (std::size_t i = 0; i < k; ++i) {
        const int c = e[i];
        // The last empty index pairs with the first, which yields the section passing from n-1 to
        // 0: empties 1 and 4 of 6 give 2 to 3, then 5 to 0.
        const int x = e[(i + 1) % k];
        CircularSection s{(c + 1) % n, 0, 0};
        // A lone empty index is its own successor and takes the other branch, where its section is
        // the remaining n - 1 indices. The indices must therefore be distinct.
        if (x > c) {
            s.end = x - 1;
            s.length = x - c - 1;
        } else {
            s.end = (x - 1 + n) % n;
            s.length = n - c - 1 + x;
        }
        // Adjacent empty indices enclose nothing and add no section.
        if (s.length > 0) out.push_back(s);
    }
    return out;
}

// The result is parallel to members. A null member does not count as open, and full indices
// outside the list are ignored.
std::vector<bool> HexSolverUtil::_open_or_full(const Members& members, const Members& unknown_cells,
                                               const Indices& revealed_full_indices) {
    std::vector<bool> out(members.size(), false);
    for (std::size_t i = 0; i < members.size(); ++i) {
        out[i] = members[i] && std::find(unknown_cells.begin(), unknown_cells.end(), members[i]) !=
                                   unknown_cells.end();
    }
    for (int i : revealed_full_indices) {
        if (i >= 0 && i < static_cast<int>(out.size())) out[i] = true;
    }
    return out;
}

HexSolverUtil::Indices HexSolverUtil::_find_continuous_unknowns_and_full_arc(const Members& members,
                                                                             const Members& unknown_cells,
                                                                             const Indices& revealed_full_indices) {
    const int n = static_cast<int>(members.size());
    const std::vector<bool> usable = _open_or_full(members, unknown_cells, revealed_full_indices);
    Indices best;
    for (int s = 0; s < n; ++s) {
        Indices arc;
        // The bound on k ends the walk after one turn when the whole ring is usable.
        for (int k = 0; k < n && usable[(s + k) % n]; ++k) arc.push_back((s + k) % n);
        // The strict comparison keeps the arc with the lowest start among equally long ones; with
        // nothing usable the result stays empty.
        if (arc.size() > best.size()) best = std::move(arc);
    }
    return best;
}

std::vector<HexSolverUtil::Indices> HexSolverUtil::_find_continuous_spans_circular(const Indices& indices,
                                                                                   int total_size) {
    if (indices.empty()) return {};
    Indices sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    std::vector<Indices> spans = _find_continuous_spans(sorted);
    // A single span covering the whole ring also meets itself here, so at least two are required
    // before joining. For {0, 1, 3, 5} on a ring of 6 the result is {3}, {5, 0, 1}: the joined
    // span comes last and follows ring order, not numeric order.
    if (spans.size() > 1 && (spans.back().back() + 1) % total_size == spans.front().front()) {
        Indices joined = spans.back();
        joined.insert(joined.end(), spans.front().begin(), spans.front().end());
        spans.pop_back();
        spans.erase(spans.begin());
        spans.push_back(std::move(joined));
    }
    return spans;
}

std::vector<HexSolverUtil::LinearSection> HexSolverUtil::_get_continuous_sections(
    const Members& members, const Indices& revealed_empty_indices) {
    const int n = static_cast<int>(members.size());
    if (revealed_empty_indices.empty()) return {{0, n - 1}};
    Indices e = revealed_empty_indices;
    std::sort(e.begin(), e.end());
    std::vector<LinearSection> out;
    int cursor = 0;
    for (int empty : e) {
        // Adjacent or repeated empty indices leave cursor at or past empty, so no section of zero
        // length is added.
        if (cursor < empty) out.push_back({cursor, empty - 1});
        cursor = empty + 1;
    }
    if (cursor < n) out.push_back({cursor, n - 1});
    return out;
}

std::vector<HexSolverUtil::Segment> HexSolverUtil::_find_continuous_segments_with_unknowns_and_full(
    const Members& members, const Members& unknown_cells, const Indices& revealed_full_indices) {
    const int n = static_cast<int>(members.size());
    const std::vector<bool> usable = _open_or_full(members, unknown_cells, revealed_full_indices);
    std::vector<Segment> out;
    for (int i = 0; i < n;) {
        if (!usable[i]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && usable[j + 1]) ++j;
        out.push_back({i, j, j - i + 1});
        // Index j + 1 is unusable or past the end, so each segment is as long as it can be.
        i = j + 1;
    }
    return out;
}

// Expects ascending input, since only the previous index is compared: {1, 2, 4} gives {1, 2}, {4},
// and a repeated index starts a new span.
std::vector<HexSolverUtil::Indices> HexSolverUtil::_find_continuous_spans(const Indices& indices) {
    std::vector<Indices> spans;
    for (int i : indices) {
        if (spans.empty() || i != spans.back().back() + 1) spans.emplace_back();
        spans.back().push_back(i);
    }
    return spans;
}

}  // namespace combrite
