// The play screen's arithmetic: control scale and sizes, camera fit, texts.
#include <gtest/gtest.h>

#include <cmath>

#include "play/PlayScreenMetrics.hpp"
#include "presentation/CameraFit.hpp"
#include "presentation/PlayTexts.hpp"
#include "presentation/ScreenDensity.hpp"
#include "presentation/TouchGesture.hpp"

namespace combrite {
namespace {

// Sizes follow the screen linearly: a main button is 8% of the shorter side, at least 7 mm and at
// most 12% of it; everything else is a multiple of that unit (64 units a button).
struct MetricsCase {
    Vec2 screen;
    // Unit is the main button's height over 64, compared with control_scale: 86.4 / 64 = 1.35.
    double unit;
    Vec2 main_button;
    double edge;
    // Whole numbers with the fraction dropped, not rounded: the rows fit 24 and 22 units, so at
    // 0.9 the 21.6 and 19.8 become 21 and 19.
    int base_font, help_font;
};

// The rows cover both sources of the unit. For 360x640 the diagonal is 734.3 pixels, over 6 inches
// 4.82 a millimetre, so 7 mm are 33.73 pixels: more than 8% (28.8) and less than 12% (43.2). No
// row reaches the upper limit.
const MetricsCase METRICS[] = {
    {{1920, 1080}, 1.35, {190.08, 86.4}, 16.2, 32, 29},        // 8% of 1080
    {{1280, 720}, 0.9, {126.72, 57.6}, 10.8, 21, 19},          // 8% of 720
    {{1080, 2400}, 1.8888, {265.94, 120.88}, 22.67, 45, 41},   // 7 mm at a 6-inch diagonal
    {{360, 640}, 0.5270, {74.20, 33.73}, 6.32, 12, 11},        // 7 mm, above 8% of 360
};

TEST(PlayScreenMetrics, SizesFollowTheScreenAndStayTappable) {
    for (const MetricsCase& c : METRICS) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        const ScreenDensity density = ScreenDensity::of(c.screen, 1.0, false);
        const PlayScreenMetrics m = PlayScreenMetrics::from(density);
        EXPECT_NEAR(m.control_scale, c.unit, 1e-4);
        EXPECT_NEAR(m.main_button.x, c.main_button.x, 0.01);
        EXPECT_NEAR(m.main_button.y, c.main_button.y, 0.01);
        EXPECT_NEAR(m.edge_margin, c.edge, 0.01);
        EXPECT_EQ(m.base_font, c.base_font);
        EXPECT_EQ(m.help_font, c.help_font);
        // The limits hold for the height; the width is 2.2 times that. The tiny slack matters
        // where the button is exactly 7 mm high and the two sides may differ in the last bits.
        EXPECT_GE(m.main_button.y, density.touch_px() - 1e-9);
        EXPECT_LE(m.main_button.y, density.max_main_button_px() + 1e-9);
        // Fonts are whole pixels while the least text size is not, hence the half pixel of slack.
        EXPECT_GE(m.help_font, density.min_text_px() - 0.5);
    }
}

TEST(ScreenDensity, PhonesByTheirDiagonalDesktopsBy160PixelsAnInchTimesTheirScale) {
    const ScreenDensity phone = ScreenDensity::of({1080, 2400}, 1.0, false);
    EXPECT_TRUE(phone.phone_shaped);
    EXPECT_NEAR(phone.pixels_per_mm, std::hypot(1080, 2400) / 6.0 / 25.4, 1e-9);
    EXPECT_NEAR(phone.touch_px(), 120.88, 0.01);
    EXPECT_NEAR(phone.min_text_px(), 37.99, 0.01);
    const ScreenDensity desk = ScreenDensity::of({1920, 1080}, 2.0, false);
    EXPECT_FALSE(desk.phone_shaped);
    // 160 pixels an inch times the scale of 2 gives 320; the least text size below stays 12 pixels
    // at that scale.
    EXPECT_NEAR(desk.touch_px(), 7.0 * 320 / 25.4, 1e-9);
    EXPECT_DOUBLE_EQ(desk.min_text_px(), 12.0);
    // Without the third argument a wide screen counts as a desktop, as 1920x1080 does above.
    EXPECT_TRUE(ScreenDensity::of({1280, 720}, 1.0, true).phone_shaped) << "a phone held sideways";
}

TEST(CameraFit, TheBoardFillsTheFreeAreaAroundItsCentre) {
    const Vec2 screen{1920, 1080};
    const Rect2 all{{0, 0}, screen};
    // A single cell still has a box, 35 units to each side of its centre, so there is a size to
    // divide by: 1080 / 70 * 0.97 = 14.97.
    auto single = CameraFit::fit({{0, 0}}, all, screen);
    ASSERT_TRUE(single);
    EXPECT_NEAR(single->box.size().x, 70, 1e-9);
    EXPECT_DOUBLE_EQ(single->zoom, 3.5);  // 14.97 clamped
    EXPECT_EQ(single->position, (Vec2{0, 0}));

    // The width limits here: 1920 / 870 = 2.21 against 1080 / 470 = 2.30. The factor 0.97 leaves a
    // small rim.
    auto spread = CameraFit::fit({{-400, -200}, {400, 200}, {0, 0}}, all, screen);
    ASSERT_TRUE(spread);
    EXPECT_NEAR(spread->box.size().x, 870, 1e-9);
    EXPECT_NEAR(spread->box.size().y, 470, 1e-9);
    EXPECT_NEAR(spread->zoom, 1920.0 / 870 * 0.97, 1e-9);

    // An area on the right half, less 100 pixels kept below for the description: the board's
    // centre lands in the middle of what is left.
    const Rect2 right{{960, 0}, {960, 1080}};
    // Both sides are measured on what is left, 960 by 980, and the width limits again. The
    // expected centre is 960 + 480 = 1440 across and 980 / 2 = 490 down.
    auto framed = CameraFit::fit({{-400, -200}, {400, 200}}, right, screen, 100);
    ASSERT_TRUE(framed);
    EXPECT_NEAR(framed->zoom, 960.0 / 870 * 0.97, 1e-9);
    // The camera's position is the world point at the middle of the whole screen, not of the area,
    // so it has to lie off the board's centre, here at about (-448, 47).
    const Vec2 centre_on_screen = (Vec2{0, 0} - framed->position) * framed->zoom + screen / 2.0;
    EXPECT_NEAR(centre_on_screen.x, 1440, 1e-9);
    EXPECT_NEAR(centre_on_screen.y, 490, 1e-9);
    // No cells means no box and an empty result, which a caller has to check before reading the
    // zoom.
    EXPECT_FALSE(CameraFit::fit({}, all, screen));

    // A very large screen lets a small board grow further than the usual largest zoom.
    EXPECT_DOUBLE_EQ(TouchGesture::max_zoom({1920, 1080}), 3.5);
    EXPECT_DOUBLE_EQ(TouchGesture::max_zoom({3840, 2160}), 7.0);
    // The fit obeys the same limit as the gestures: 2160 / 70 * 0.97 = 29.9 comes down to 7.
    EXPECT_DOUBLE_EQ(CameraFit::fit({{0, 0}}, Rect2{{0, 0}, {3840, 2160}}, {3840, 2160})->zoom, 7.0);
}

TEST(PlayTexts, ClipboardErrorCutsAtFiveHundredCharacters) {
    const std::string prefix =
        "Failed to load level from clipboard.\n\nExpected format: 'Combrite level v1' followed by level data.\n\n"
        "Clipboard contents:\n";
    const std::string long_text(600, 'q');
    EXPECT_EQ(PlayTexts::clipboard_error_message(long_text), prefix + std::string(500, 'q') + "\n... (truncated)");
    // Exactly at the limit nothing is cut, so the truncation note must not appear.
    const std::string exact(500, 'q');
    EXPECT_EQ(PlayTexts::clipboard_error_message(exact), prefix + exact);
    EXPECT_EQ(PlayTexts::clipboard_error_message(""), "Failed to load level from clipboard.\n\nThe clipboard is empty.");
    // Characters, not bytes: 501 two-byte letters are cut after the 500th, whole.
    std::string accented;
    for (int i = 0; i < 501; ++i) accented += "é";
    // substr counts bytes: 500 letters of two bytes each are 1000. A cut at 500 bytes would keep
    // only 250 letters.
    EXPECT_EQ(PlayTexts::clipboard_error_message(accented),
              prefix + accented.substr(0, 1000) + "\n... (truncated)");
}

TEST(PlayTexts, TimesVolumesThemeAndStatus) {
    // Seconds are cut, not rounded, and minutes never turn into hours: 3725 = 62 * 60 + 5.
    const std::pair<double, const char*> times[] = {
        {0, "Time: 00:00"}, {59.9, "Time: 00:59"}, {3725, "Time: 62:05"}, {6000, "Time: 100:00"}};
    for (auto [seconds, text] : times) EXPECT_EQ(PlayTexts::completion_time(seconds), text);
    // A part of a percent is dropped: 29.5 shows as 29.
    EXPECT_EQ(PlayTexts::volume_percent(0.295), "29%");
    // In floating point 0.29 * 100 falls just below 29, so plain truncation would show 28%.
    EXPECT_EQ(PlayTexts::volume_percent(0.29), "29%");
    EXPECT_EQ(PlayTexts::volume_percent(0.8), "80%");
    EXPECT_EQ(PlayTexts::theme_button(ThemeMode::LIGHT), "☀ Light");
    EXPECT_EQ(PlayTexts::theme_button(ThemeMode::DARK), "☾ Dark");
    EXPECT_EQ(PlayTexts::status_line(false, {}), "Mode: PLAYER | Untitled by Unknown");
    // The empty info1 is skipped, so the description starts with info2 and has no blank line
    // before it.
    const LevelRecord record{{"title", "Cascade"}, {"author", "Ann"}, {"info1", ""}, {"info2", "Second"}};
    EXPECT_EQ(PlayTexts::status_line(true, record), "Mode: EDITOR | Cascade by Ann");
    EXPECT_EQ(PlayTexts::title_of(record), "Cascade");
    EXPECT_EQ(PlayTexts::author_of({}), "Unknown");
    EXPECT_EQ(PlayTexts::level_description(record), "Second");
}

}  // namespace
}  // namespace combrite
