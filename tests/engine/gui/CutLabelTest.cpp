// A label of outside text: a huge title or name stays within its lines and width, cut with "…"
// on a character boundary, and never widens the row that holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/CutLabel.hpp"
#include "gui/Button.hpp"
#include "gui/HBoxContainer.hpp"
#include "scene/CanvasLayer.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

// Walks the string by lead byte: 0xxxxxxx takes 1 byte, 110xxxxx 2, 1110xxxx 3 and 11110xxx 4;
// anything else, such as a stray continuation byte, gives n = 0 and fails. It checks the shape of
// the sequences and not the code points, which is what shows a character cut in half. An empty
// string passes.
bool valid_utf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut at the end fails here: a final 0xC3 asks for n = 2, so i + 2 passes the
        // size. This test must come before the loop below, which reads s[i + k] without a check.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

TEST(CutLabel, KeepsItsLinesAndEndsTheLastInAnEllipsisThatFits) {
    HeadlessRunner runner;
    const int size = 20;
    // The limit is the measured width of ten letters, so the cases follow the font instead of
    // relying on a pixel count.
    const double width = Control::measure_text("abcdefghij", size).x;
    struct Case {
        const char* what;
        std::string text;
        std::size_t max_lines;
        std::size_t lines;
        bool cut;
    };
    const Case cases[] = {
        {"short", "short", 2, 1, false},
        {"exactly two lines", "abcde fghij", 2, 2, false},
        {"many words", "one two three four five six seven eight nine ten eleven", 2, 2, true},
        {"one huge word", std::string(3000, 'w'), 1, 1, true},
        {"two-byte letters", std::string(600, 'x') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 1, 1, true},
        {"three-byte signs", "\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22"
                             "\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22\u2b22",
         1, 1, true},
    };
    for (const Case& c : cases) {
        // Wrapping knows nothing of the line limit; cut_lines then brings its result down to
        // max_lines.
        const auto lines = CutLabel::cut_lines(Label::wrap_text(c.text, width, size), c.max_lines, width, size);
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        // Both sides are bools, so a text that fits must also not gain an ellipsis.
        EXPECT_EQ(lines.back().ends_with(CutLabel::ELLIPSIS), c.cut) << c.what << ": " << lines.back();
        for (const std::string& line : lines) {
            EXPECT_LE(Control::measure_text(line, size).x, width) << c.what << ": " << line;
            EXPECT_TRUE(valid_utf8(line)) << c.what;
        }
    }
}

TEST(CutLabel, AHugeNameTakesTheWidthItIsGivenAndLeavesTheButtonBesideItOnScreen) {
    HeadlessRunner runner({400, 300});
    auto* layer = runner.root().add_child(std::make_unique<CanvasLayer>("Layer"));
    auto* row = layer->add_child(std::make_unique<HBoxContainer>("Row"));
    // Anchored from 0 to 1 across with zero offsets, the row is as wide as the 400 pixel screen,
    // which is the bound checked for the button.
    row->set_anchors(0, 0, 1, 0);
    row->set_offsets(0, 0, 0, 0);
    auto* name = row->add_child(std::make_unique<CutLabel>("Name", 1, "by " + std::string(300, 'n')));
    name->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    auto* play = row->add_child(std::make_unique<Button>("Play", "Play"));
    runner.step();
    EXPECT_LE(play->screen_rect().end().x, 400.0);
    EXPECT_GT(play->screen_rect().size.x, 0.0);
    // Fatal on failure, because the checks below index shown_lines()[0].
    ASSERT_EQ(name->shown_lines().size(), 1u);
    EXPECT_TRUE(name->is_cut());
    EXPECT_TRUE(name->shown_lines()[0].starts_with("by nnn"));
    EXPECT_LE(Control::measure_text(name->shown_lines()[0], Control::DEFAULT_FONT_SIZE).x, name->size().x);
    // The minimum height stays that of one line; an empty string is measured to get it.
    EXPECT_NEAR(name->get_combined_minimum_size().y, Control::measure_text("", Control::DEFAULT_FONT_SIZE).y, 1e-6);
}

}  // namespace
}  // namespace combrite
