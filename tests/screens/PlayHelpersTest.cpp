// The play screen's arithmetic: control scale and sizes, camera fit, texts.
#include <gtest/gtest.h>

#include "CameraFit.hpp"
#include "PlayScreenMetrics.hpp"
#include "PlayTexts.hpp"

namespace combrite {
namespace {

// One screen size with the metrics expected for it. The scale is 1.8 times the smaller of
// width/1920 and height/1080: for 1080x2400 that is 0.5625 x 1.8 = 1.0125.
struct MetricsCase {
    Vec2 screen;
    double scale;
    // Shrinks with the screen ratio and with the control scale as well: 192 x 0.5625 x 1.0125 =
    // 109.35.
    Vec2 main_button;
    double edge, top;
    // Whole numbers, cut and not rounded, first after the screen ratio and again after the control
    // scale: 20 x 0.5625 = 11.25 gives 11, and 11 x 1.0125 = 11.1 stays 11.
    int base_font, menu_font, auto_count_font;
    Vec2 panel_button;
    // The slider and the stat fonts follow the screen ratio alone, without the control scale: 200
    // x 0.5625 = 112.5, and 14 x 0.5625 = 7.9 is cut to 7.
    Vec2 slider;
    int stat_title, stat_number;
};

const MetricsCase METRICS[] = {
    {{1920, 1080}, 1.8, {345.6, 116.64}, 36, 108, 36, 43, 32, {288, 86.4}, {200, 40}, 14, 32},
    {{1080, 2400}, 1.0125, {109.35, 36.91}, 20.25, 60.75, 11, 13, 10, {162, 48.6}, {112.5, 22.5}, 7, 18},
};

TEST(PlayScreenMetrics, WorkedValuesOnLandscapeAndPortraitScreens) {
    for (const MetricsCase& c : METRICS) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        UIScaler scaler;
        scaler.compute_dimensions(c.screen);
        const PlayScreenMetrics m = PlayScreenMetrics::from(scaler);
        EXPECT_NEAR(m.control_scale, c.scale, 1e-9);
        // The table holds main button sizes to two decimals (36.91 stands for 36.905625), so this
        // tolerance is wider than the others.
        EXPECT_NEAR(m.main_button.x, c.main_button.x, 0.01);
        EXPECT_NEAR(m.main_button.y, c.main_button.y, 0.01);
        EXPECT_NEAR(m.edge_margin, c.edge, 1e-9);
        EXPECT_NEAR(m.top_margin, c.top, 1e-9);
        EXPECT_EQ(m.base_font, c.base_font);
        EXPECT_EQ(m.menu_font, c.menu_font);
        EXPECT_EQ(m.auto_count_font, c.auto_count_font);
        EXPECT_NEAR(m.panel_button.x, c.panel_button.x, 1e-9);
        EXPECT_NEAR(m.panel_button.y, c.panel_button.y, 1e-9);
        EXPECT_NEAR(m.slider.x, c.slider.x, 1e-9);
        EXPECT_NEAR(m.slider.y, c.slider.y, 1e-9);
        EXPECT_EQ(m.stat_title_font, c.stat_title);
        EXPECT_EQ(m.stat_number_font, c.stat_number);
    }
}

TEST(CameraFit, WorkedExamplesOnFullHd) {
    const Vec2 screen{1920, 1080};
    auto single = CameraFit::fit({{0, 0}}, std::nullopt, screen);
    ASSERT_TRUE(single);
    // A lone item at the origin gets 115 on each side, so the box is not empty and the zoom stays
    // finite.
    EXPECT_NEAR(single->box.size().x, 230, 1e-9);
    EXPECT_NEAR(single->box.size().y, 230, 1e-9);
    EXPECT_DOUBLE_EQ(single->zoom, 3.5);  // 3.991 clamped
    EXPECT_EQ(single->position, (Vec2{0, 0}));

    auto spread = CameraFit::fit({{-200, -100}, {200, 100}, {0, 0}}, std::nullopt, screen);
    ASSERT_TRUE(spread);
    EXPECT_NEAR(spread->box.size().x, 630, 1e-9);
    EXPECT_NEAR(spread->box.size().y, 430, 1e-9);
    // The items span 400 x 200, plus 230 each way. Height is the tighter side: 1080 / 430 x 0.85 =
    // 2.1349, against 2.59 for the width.
    EXPECT_NEAR(spread->zoom, 2.1349, 1e-4);
}

TEST(CameraFit, DescriptionWidensTheBoxAndNoItemsGiveNothing) {
    const CameraFit::Box label{{-500, 95}, {500, 129}};
    auto fit = CameraFit::fit({{0, 0}}, label, {1920, 1080});
    ASSERT_TRUE(fit);
    // The label is 1000 wide and gets 80 on each side, 1160 in all. Its lower edge at 129 likewise
    // gives 209.
    EXPECT_NEAR(fit->box.size().x, 1160, 1e-9);
    EXPECT_NEAR(fit->box.max.y, 209, 1e-9);
    // A description alone does not make a view: without items the result is empty, so callers must
    // test it before use.
    EXPECT_FALSE(CameraFit::fit({}, label, {1920, 1080}));
}

TEST(PlayTexts, ClipboardErrorCutsAtFiveHundredCharacters) {
    const std::string prefix =
        "Failed to load level from clipboard.\n\nExpected format: 'Combrite level v1' followed by level data.\n\n"
        "Clipboard contents:\n";
    const std::string long_text(600, 'q');
    EXPECT_EQ(PlayTexts::clipboard_error_message(long_text), prefix + std::string(500, 'q') + "\n... (truncated)");
    const std::string exact(500, 'q');
    // Exactly 500 characters are shown whole, without the truncation note. The cut starts at 501.
    EXPECT_EQ(PlayTexts::clipboard_error_message(exact), prefix + exact);
    EXPECT_EQ(PlayTexts::clipboard_error_message(""), "Failed to load level from clipboard.\n\nThe clipboard is empty.");
    // Characters, not bytes: 501 two-byte letters are cut after the 500th, whole.
    std::string accented;
    for (int i = 0; i < 501; ++i) accented += "é";
    EXPECT_EQ(PlayTexts::clipboard_error_message(accented),
              prefix + accented.substr(0, 1000) + "\n... (truncated)");
}

TEST(PlayTexts, TimesVolumesThemeAndStatus) {
    const std::pair<double, const char*> times[] = {
        {0, "Time: 00:00"}, {59.9, "Time: 00:59"}, {3725, "Time: 62:05"}, {6000, "Time: 100:00"}};
    for (auto [seconds, text] : times) EXPECT_EQ(PlayTexts::completion_time(seconds), text);
    EXPECT_EQ(PlayTexts::volume_percent(0.295), "29%");
    // In floating point 0.29 x 100 comes out just below 29, so a bare cut would show 28%. The
    // percentage has to allow for that.
    EXPECT_EQ(PlayTexts::volume_percent(0.29), "29%");
    EXPECT_EQ(PlayTexts::volume_percent(0.8), "80%");
    EXPECT_EQ(PlayTexts::theme_button(ThemeMode::LIGHT), "☀ Light");
    EXPECT_EQ(PlayTexts::theme_button(ThemeMode::DARK), "☾ Dark");
    // An empty record falls back to "Untitled" and "Unknown".
    EXPECT_EQ(PlayTexts::status_line(false, {}), "Mode: PLAYER | Untitled by Unknown");
    const LevelRecord record{{"title", "Cascade"}, {"author", "Ann"}, {"info1", ""}, {"info2", "Second"}};
    EXPECT_EQ(PlayTexts::status_line(true, record), "Mode: EDITOR | Cascade by Ann");
    EXPECT_EQ(PlayTexts::level_info(record), "Cascade\nby Ann");
    // The empty first line is left out altogether, so no blank line stands above "Second".
    EXPECT_EQ(PlayTexts::level_description(record), "Second");
}

}  // namespace
}  // namespace combrite
