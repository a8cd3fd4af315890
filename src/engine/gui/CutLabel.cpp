// Cutting wrapped lines to a count, and a line to a width with an ellipsis.
#include "gui/CutLabel.hpp"

#include <algorithm>
#include <utility>

namespace combrite {

namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offsets where characters of `line` begin, and its end.
std::vector<std::size_t> boundaries(std::string_view line) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!is_continuation(line[i])) at.push_back(i);
    }
    at.push_back(line.size());
    return at;
}

}  // namespace

CutLabel::CutLabel(std::string name, std::size_t max_lines, std::string text)
    : Label(std::move(name), std::move(text)), max_lines_(std::max<std::size_t>(1, max_lines)) {
    set_autowrap(true);
}

void CutLabel::set_max_lines(std::size_t max_lines) {
    max_lines_ = std::max<std::size_t>(1, max_lines);
    _forget_wrapping();
    queue_redraw();
    _queue_layout();
}

std::string CutLabel::with_ellipsis(std::string_view line, double width, int font_size) {
    const std::vector<std::size_t> at = boundaries(line);
    const auto fits = [&](std::size_t chars) {
        std::string_view kept = line.substr(0, at[chars]);
        while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
        return measure_text(std::string(kept) + std::string(ELLIPSIS), font_size).x <= width;
    };
    // The most characters that fit with the ellipsis: widths grow with the prefix.
    std::size_t good = 0, bad = at.size();
    if (width <= 0 || fits(at.size() - 1)) good = at.size() - 1;
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    std::string kept(line.substr(0, at[good]));
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + std::string(ELLIPSIS);
}

std::vector<std::string> CutLabel::cut_lines(std::vector<std::string> lines, std::size_t max_lines, double width,
                                             int font_size) {
    if (lines.size() <= max_lines) return lines;
    // The last line kept takes on what follows it, so "by" and a huge name share the line.
    std::string last = lines[max_lines - 1];
    for (std::size_t i = max_lines; i < lines.size(); ++i) last += " " + lines[i];
    lines.resize(max_lines);
    lines.back() = with_ellipsis(last, width, font_size);
    return lines;
}

std::vector<std::string> CutLabel::shown_lines() const { return _lines_to_draw(wrapped_lines()); }

bool CutLabel::is_cut() const { return wrapped_lines().size() > max_lines_; }

Vec2 CutLabel::_get_minimum_size() const {
    const double line_height = measure_text("", _font_size()).y;
    return {0.0, line_height * static_cast<double>(std::min(wrapped_lines().size(), max_lines_))};
}

std::vector<std::string> CutLabel::_lines_to_draw(std::vector<std::string> wrapped) const {
    return cut_lines(std::move(wrapped), max_lines_, size().x, _font_size());
}

}  // namespace combrite
