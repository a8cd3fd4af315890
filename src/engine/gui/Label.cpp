// Label sizing, word wrapping and drawing.
#include "Label.hpp"

#include <algorithm>

#include "Painter.hpp"

namespace combrite {

namespace {

std::size_t utf8_length_at(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

double width_of(const std::string& s, int font_size) { return Control::measure_text(s, font_size).x; }

}  // namespace

Label::Label(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::IGNORE);
    // A wrapped label's height follows its width: lay out again once the width is known.
    resized.connect([this] {
        if (autowrap_) _queue_layout();
    });
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    queue_redraw();
    _queue_layout();
}

void Label::set_autowrap(bool autowrap) {
    autowrap_ = autowrap;
    queue_redraw();
    _queue_layout();
}

void Label::set_horizontal_alignment(HorizontalAlignment h) {
    h_align_ = h;
    queue_redraw();
}

void Label::set_vertical_alignment(VerticalAlignment v) {
    v_align_ = v;
    queue_redraw();
}

std::vector<std::string> Label::wrap_text(const std::string& text, double width, int font_size) {
    if (width <= 0) return split(text, '\n');  // no width yet: nothing to wrap to
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(text, '\n')) {
        std::string line;
        for (const std::string& word : split(paragraph, ' ')) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (line.empty() || width_of(candidate, font_size) <= width) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
            // A word wider than the line is cut between characters, at least one per line.
            while (width_of(line, font_size) > width && line.size() > 1) {
                std::size_t cut = 0;
                while (cut < line.size()) {
                    const std::size_t next = cut + utf8_length_at(line, cut);
                    if (cut > 0 && width_of(line.substr(0, next), font_size) > width) break;
                    cut = next;
                }
                if (cut >= line.size()) break;
                lines.push_back(line.substr(0, cut));
                line = line.substr(cut);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

double Label::_wrap_width() const { return size().x > 0 ? size().x : custom_minimum_size().x; }

std::vector<std::string> Label::wrapped_lines() const {
    if (!autowrap_) return split(text_, '\n');
    return wrap_text(text_, _wrap_width(), _font_size());
}

Vec2 Label::_get_minimum_size() const {
    const int font_size = _font_size();
    const double line_height = measure_text("", font_size).y;
    if (!autowrap_) {
        const Vec2 m = measure_text(text_, font_size);
        return {m.x, std::max(m.y, line_height)};
    }
    return {0.0, line_height * static_cast<double>(wrapped_lines().size())};
}

void Label::draw(Painter& painter) {
    _begin_draw(painter);
    const std::vector<std::string> lines = wrapped_lines();
    std::string shown;
    for (std::size_t i = 0; i < lines.size(); ++i) shown += (i ? "\n" : "") + lines[i];
    _draw_text(painter, shown, _font_size(), _color("font_color", DEFAULT_FONT_COLOR), {{0, 0}, size()}, h_align_,
               v_align_);
}

}  // namespace combrite
