// Index arithmetic over one hint's member list, read as a ring (cell hints) or a line (markers).
#pragma once

#include <vector>

namespace combrite {

class HexCell;

class HexSolverUtil {
public:
    using Indices = std::vector<int>;
    using Members = std::vector<HexCell*>;

    // The stretch from start forward to end inclusive; start > end passes from n-1 to 0.
    struct CircularSection {
        int start = 0;
        int end = 0;
        int length = 0;
        bool operator==(const CircularSection&) const = default;
    };
    struct LinearSection {
        int start = 0;
        int end = 0;
        int length() const { return end - start + 1; }
        bool operator==(const LinearSection&) const = default;
    };
    struct Segment {
        int start = 0;
        int end = 0;
        int length = 0;
        bool operator==(const Segment&) const = default;
    };

    static int _circular_add(int index, int offset, int total_size);
    static int _circular_subtract(int index, int offset, int total_size);
    static int _get_circular_distance(int start, int end, int total_size);
    static int _get_circular_distance_from_start(int section_start, int index, int total_size);
    static Indices _get_circular_range(int start, int end, int total_size);
    static bool _index_in_circular_section(int index, int section_start, int section_end, int total_size);
    static Indices _sort_circular_indices(const Indices& indices, int section_start, int total_size);
    static Indices _get_circular_gap(int start_idx, int end_idx, int total_size);
    static Indices _get_circular_overlap_positions(int section_start, int section_end, int overlap_size,
                                                   int total_size);
    static Indices _get_circular_possible_range(int leftmost_full, int rightmost_full, int max_extension,
                                                int section_start, int section_end, int total_size);

    // Of members the section operations use only the length.
    static std::vector<CircularSection> _get_continuous_sections_circular(const Members& members,
                                                                          const Indices& revealed_empty_indices);
    static Indices _find_continuous_unknowns_and_full_arc(const Members& members, const Members& unknown_cells,
                                                          const Indices& revealed_full_indices);
    static std::vector<Indices> _find_continuous_spans_circular(const Indices& indices, int total_size);
    static std::vector<LinearSection> _get_continuous_sections(const Members& members,
                                                               const Indices& revealed_empty_indices);
    static std::vector<Segment> _find_continuous_segments_with_unknowns_and_full(
        const Members& members, const Members& unknown_cells, const Indices& revealed_full_indices);
    static std::vector<Indices> _find_continuous_spans(const Indices& indices);

private:
    // Per index: the member is an unrevealed cell of the list or its index is revealed blue.
    static std::vector<bool> _open_or_full(const Members& members, const Members& unknown_cells,
                                           const Indices& revealed_full_indices);
};

}  // namespace combrite
