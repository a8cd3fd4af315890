// Shrinking crowded marker numbers until every pair stands apart.
#include "presentation/MarkerNumberLayout.hpp"

#include <vector>

#include "draw/FontBackend.hpp"
#include "model/HexGrid.hpp"
#include "presentation/HexColumnVisual.hpp"

namespace combrite {

namespace {

Rect2 box_at(const HexColumnVisual& marker, int font_size) {
    FontBackend* fonts = FontBackend::current();
    const std::string& text = marker.label->text();
    if (!fonts || text.empty()) return {};
    const Vec2 size = fonts->measure(text, font_size);
    return {marker.number_centre(font_size) - size / 2.0, size};
}

bool overlap(const Rect2& a, const Rect2& b) {
    const Rect2 common = a.intersection(b);
    return common.size.x > 0 && common.size.y > 0;
}

struct Entry {
    HexColumnVisual* marker;
    int font_size;
    Rect2 box;
};

// One point smaller for the wider of the pair (the other when the wider is at the floor).
bool shrink_one(Entry& a, Entry& b) {
    Entry& first = a.box.size.x >= b.box.size.x ? a : b;
    Entry& second = &first == &a ? b : a;
    for (Entry* e : {&first, &second}) {
        if (e->font_size > MarkerNumberLayout::MIN_FONT_SIZE) {
            --e->font_size;
            e->box = box_at(*e->marker, e->font_size);
            return true;
        }
    }
    return false;
}

}  // namespace

Rect2 MarkerNumberLayout::number_box(const HexColumnVisual& marker) {
    return box_at(marker, marker.label->font_size());
}

void MarkerNumberLayout::arrange(HexGrid& board) {
    std::vector<Entry> entries;
    for (HexColumn* column : board.columns) {
        if (auto* marker = dynamic_cast<HexColumnVisual*>(column)) {
            entries.push_back({marker, HexColumnVisual::LABEL_FONT_SIZE, box_at(*marker, HexColumnVisual::LABEL_FONT_SIZE)});
        }
    }
    // Sizes only fall, so this ends; a board holds few markers, so every pair is looked at.
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                while (overlap(entries[i].box, entries[j].box) && shrink_one(entries[i], entries[j])) shrunk = true;
            }
        }
    }
    for (const Entry& e : entries) e.marker->set_number_font_size(e.font_size);
}

}  // namespace combrite
