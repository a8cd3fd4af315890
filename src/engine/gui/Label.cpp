// Label sizing, word wrapping and drawing.
#include "gui/Label.hpp"

#include <algorithm>
#include <string_view>

#include "draw/FontBackend.hpp"
#include "draw/Painter.hpp"

namespace combrite {

namespace {

// Shortens a text to its display limit, breaks it into lines and keeps the result for both sizing
// and drawing. A new text refreshes shown_, marks wrapped_ stale and queues a layout; the next
// call of _wrapped, from the minimum size or from draw, rebuilds the lines. Cuts are made at
// character boundaries, found from the UTF-8 lead byte, where an unexpected byte counts as one
// character and a sequence broken off at the end is limited to the bytes left.
std::size_t utf8_length_at(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

// Empty parts are kept, so "a\n\nb" gives three parts and an empty text gives one. Callers
// therefore get at least one line.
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

double width_of(std::string_view s, int font_size) { return Control::measure_text(s, font_size).x; }

}  // namespace

// shown_ is computed from the member text_, not from the moved-from parameter, so text_ must stay
// declared before shown_ in the class.
Label::Label(std::string name, std::string text)
    : Control(std::move(name)), text_(std::move(text)), shown_(shown_text(text_)) {
    set_mouse_filter(MouseFilter::IGNORE);
    // A wrapped label's height follows its width: lay out again once the width is known.
    resized.connect([this] {
        if (autowrap_) _queue_layout();
    });
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    shown_ = shown_text(text_);
    wrapped_.valid = false;
    queue_redraw();
    _queue_layout();
}

void Label::set_autowrap(bool autowrap) {
    autowrap_ = autowrap;
    wrapped_.valid = false;
    queue_redraw();
    _queue_layout();
}

// Alignment does not affect the line breaks or the minimum size, so the kept lines stay valid and
// a redraw is enough.
void Label::set_horizontal_alignment(HorizontalAlignment h) {
    h_align_ = h;
    queue_redraw();
}

void Label::set_vertical_alignment(VerticalAlignment v) {
    v_align_ = v;
    queue_redraw();
}

std::string Label::shown_text(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size(); ++chars) {
        // Tested only while text remains: exactly 2000 characters come back unchanged, and 2001
        // become the first 2000 plus the ellipsis.
        if (chars == MAX_SHOWN_CHARS) return std::string(text.substr(0, end)) + "\u2026";
        end += utf8_length_at(text, end);
    }
    return std::string(text);
}

std::vector<std::string> Label::wrap_text(const std::string& full_text, double width, int font_size) {
    // _wrapped passes text that is already cut, perhaps 2000 characters plus the ellipsis. Cutting
    // that again gives the same string.
    const std::string text = shown_text(full_text);
    if (width <= 0) return split(text, '\n');  // no width yet: nothing to wrap to
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(text, '\n')) {
        std::string line;
        for (const std::string& word : split(paragraph, ' ')) {
            // An empty line takes the word without a space, so spaces at the start of a paragraph
            // disappear, while double spaces between words on one line survive.
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (line.empty() || width_of(candidate, font_size) <= width) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
            // A word wider than the line is cut between characters, at least one per line.
            std::string_view rest = line;
            while (rest.size() > 1) {
                const std::size_t cut = _fitting_prefix(rest, width, font_size);
                if (cut >= rest.size()) break;
                lines.emplace_back(rest.substr(0, cut));
                rest.remove_prefix(cut);
            }
            // The tail of a cut word stays open so that the next word can join it. The copy is
            // built before the assignment because rest still points into line.
            line = std::string(rest);
        }
        lines.push_back(line);
    }
    return lines;
}

// Widths grow with the prefix: the step doubles until a prefix is too wide, then halves back,
// so a long word costs a few measurements a line instead of one a character.
std::size_t Label::_fitting_prefix(std::string_view text, double width, int font_size) {
    auto boundary_after = [&](std::size_t chars) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < chars && at < text.size(); ++i) at += utf8_length_at(text, at);
        return at;
    };
    auto fits = [&](std::size_t chars) { return width_of(text.substr(0, boundary_after(chars)), font_size) <= width; };
    // With characters 10 wide and a width of 35, "abcdefgh" goes as follows: 2 fits, 4 does not,
    // then 3 fits, so the result is 3 bytes.
    std::size_t good = 1;  // one character a line at least
    std::size_t bad = 2;
    while (boundary_after(bad) < text.size() && fits(bad)) {
        good = bad;
        bad *= 2;
    }
    // The doubling stops either because bad covers the whole text or because it is too wide; only
    // the first case, when it also fits, takes everything.
    if (boundary_after(bad) >= text.size() && fits(bad)) return text.size();
    // Here good fits or is the one-character minimum, and bad is too wide; the loop narrows the
    // gap until they are neighbours.
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return boundary_after(good);
}

double Label::_wrap_width() const { return size().x > 0 ? size().x : custom_minimum_size().x; }

const Label::Wrapped& Label::_wrapped() const {
    // Without autowrap the width in the key is a constant 0, so resizing does not rebuild the
    // lines.
    const double width = autowrap_ ? _wrap_width() : 0.0;
    const int font_size = _font_size();
    const FontBackend* fonts = FontBackend::current();
    const unsigned generation = fonts ? fonts->generation() : 0;
    if (wrapped_.valid && wrapped_.width == width && wrapped_.font_size == font_size && wrapped_.fonts == fonts &&
        wrapped_.font_generation == generation) {
        return wrapped_;
    }
    wrapped_.lines = autowrap_ ? wrap_text(shown_, width, font_size) : split(shown_, '\n');
    wrapped_.joined.clear();
    // _lines_to_draw receives a copy. An override can alter what is drawn, but wrapped.lines, and
    // with it the minimum height, stays as wrapped.
    const std::vector<std::string> drawn = _lines_to_draw(wrapped_.lines);
    for (std::size_t i = 0; i < drawn.size(); ++i) wrapped_.joined += (i ? "\n" : "") + drawn[i];
    wrapped_.width = width;
    wrapped_.font_size = font_size;
    wrapped_.fonts = fonts;
    wrapped_.font_generation = generation;
    wrapped_.valid = true;
    return wrapped_;
}

Vec2 Label::_get_minimum_size() const {
    const int font_size = _font_size();
    const double line_height = measure_text("", font_size).y;
    if (!autowrap_) {
        const Vec2 m = measure_text(shown_, font_size);
        return {m.x, std::max(m.y, line_height)};
    }
    // The minimum width is 0 so that a parent can make the label narrower; three wrapped lines ask
    // for three line heights.
    return {0.0, line_height * static_cast<double>(_wrapped().lines.size())};
}

void Label::draw(Painter& painter) {
    _begin_draw(painter);
    _draw_text(painter, autowrap_ ? _wrapped().joined : shown_, _font_size(), _color(ColorSlot::FONT_COLOR, DEFAULT_FONT_COLOR),
               {{0, 0}, size()}, h_align_, v_align_);
}

}  // namespace combrite
