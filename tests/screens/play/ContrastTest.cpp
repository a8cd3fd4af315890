// Legibility as contrast: every element a player must read or tell apart, measured on offscreen
// frames in both themes against what lies under it, beside the ratio it must reach.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "gui/Label.hpp"
#include "PlaySession.hpp"
#include "presentation/HexCellVisual.hpp"
#include "presentation/HexColumnVisual.hpp"

namespace combrite {
namespace {

using test::PlaySession;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const Color& c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(const Color& a, const Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The drawn colour inside a screen rectangle: the pixel that stands out most from `under`.
double best_contrast(const FrameImage& frame, const Rect2& area, const Color& under) {
    double best = 1.0;
    for (int y = int(area.position.y); y < int(area.end().y); ++y) {
        for (int x = int(area.position.x); x < int(area.end().x); ++x) best = std::max(best, contrast(frame.pixel(x, y), under));
    }
    return best;
}

// The level with each element on show: numbers on both faces (one pair faded), "?", a marker's
// number (and a faded one), pencil rims of both kinds, the help line and auto-count's line.
class Board {
public:
    explicit Board(ThemeMode theme) {
        s.settings->set_theme(theme);
        s.start_level("legible.combrite");
        s.click_cell({12, 0});
        s.key(Key::ENTER);  // the reveal's fade check fades the numbers that count nothing hidden
        s.wait(1.5);
        s.click_cell({12, 4});
        s.click_cell({12, 6}, MouseButton::RIGHT);
        s.key(Key::A);
        s.motion(s.background());
        s.wait(1.0);
        frame = s.runner.render();
        zoom = s.game->camera().zoom.x;
        bg = frame.pixel(5, 540);
    }
    Vec2 at(Vec2i coord, Vec2 offset = {}) { return s.screen_of(coord) + offset * zoom; }
    Color pixel(Vec2 p) const { return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // A square of board units about a point, on screen.
    Rect2 around(Vec2 screen, double half) const { return {screen - Vec2{half, half} * zoom, Vec2{2 * half, 2 * half} * zoom}; }
    double number_on_face(Vec2i cell) {
        return best_contrast(frame, around(at(cell), 9), pixel(at(cell, {-14, 0})));
    }
    double marker_number(Vec2i coord) {
        auto& marker = dynamic_cast<HexColumnVisual&>(*s.game->board().get_column(coord));
        const Vec2 centre = s.runner.viewport().world_to_screen(s.game->board().position + marker.number_centre());
        return best_contrast(frame, around(centre, 8), bg);
    }
    double solid(Vec2 p) { return contrast(pixel(p), bg); }
    double control_text(std::initializer_list<const char*> path, Color under) {
        Node* node = &s.game->ui();
        for (const char* name : path) node = node->find_child(name);
        return best_contrast(frame, dynamic_cast<Control&>(*node).screen_rect(), under);
    }

    PlaySession s;
    FrameImage frame;
    double zoom = 1;
    Color bg;
};

TEST(Contrast, EveryElementReachesItsRatioInBothThemes) {
    struct Row {
        const char* element;
        double goal;
        std::function<double(Board&)> measure;
    };
    const Row rows[] = {
        {"number on a black cell", 3.0, [](Board& b) { return b.number_on_face({0, 0}); }},
        {"number on a blue cell", 3.0, [](Board& b) { return b.number_on_face({0, 4}); }},
        {"faded number on a black cell", 1.8, [](Board& b) { return b.number_on_face({4, 0}); }},
        {"faded number on a blue cell", 1.8, [](Board& b) { return b.number_on_face({8, 4}); }},
        {"? on a black cell", 3.0, [](Board& b) { return b.number_on_face({8, 0}); }},
        {"marker number", 3.0, [](Board& b) { return b.marker_number({4, 8}); }},
        {"faded marker number", 1.8, [](Board& b) { return b.marker_number({8, 8}); }},
        {"marker wedge", 3.0, [](Board& b) { return b.solid(b.at({4, 8}, {0, 20})); }},
        {"blue pencil rim", 3.0, [](Board& b) { return b.solid(b.at({12, 4}, {-21, 0})); }},
        {"black pencil rim", 3.0, [](Board& b) { return b.solid(b.at({12, 6}, {-21, 0})); }},
        {"help line", 4.5, [](Board& b) { return b.control_text({"InfoLabel"}, b.bg); }},
        {"auto-count line", 4.5,
         [](Board& b) {
             const Rect2 panel = dynamic_cast<Control&>(*b.s.game->ui().find_child("StatsContainer")->find_child(
                                                            "RemainingPanel"))
                                     .screen_rect();
             const Color fill = b.pixel(panel.position + Vec2{panel.size.x / 2, 12});
             return b.control_text({"StatsContainer", "RemainingPanel", "Column", "AutoCountLabel"}, fill);
         }},
        {"description", 3.0,
         [](Board& b) {
             const Label2D& label = b.s.game->level_description_label();
             const Vec2 top_left = b.s.runner.viewport().world_to_screen(b.s.game->board().position + label.position);
             return best_contrast(b.frame, {top_left, Vec2{1000, 34} * b.zoom}, b.bg);
         }},
    };
    for (ThemeMode theme : {ThemeMode::LIGHT, ThemeMode::DARK}) {
        const char* theme_name = theme == ThemeMode::LIGHT ? "light" : "dark";
        Board board(theme);
        ASSERT_TRUE(board.s.game->ui().auto_count_shown());
        ASSERT_FALSE(board.s.game->ui().is_level_complete_open());
        for (const Row& row : rows) {
            const double ratio = row.measure(board);
            std::printf("%-30s %-5s %5.2f : 1   goal %.1f\n", row.element, theme_name, ratio, row.goal);
            EXPECT_GE(ratio, row.goal) << row.element << ", " << theme_name << " theme";
        }
    }
}

}  // namespace
}  // namespace combrite
