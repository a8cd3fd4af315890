// The scaler's safe area, scales, fonts, buttons and margins for the worked screen sizes.
#include <gtest/gtest.h>

#include "core/Screen.hpp"
#include "presentation/UIScaler.hpp"

namespace combrite {
namespace {

// One screen size with the results it must give. `margins` holds the gap on one side, not the sum
// of both, and `font24` is the scaled size of a 24 px font after the fraction is dropped.
struct WorkedExample {
    Vec2 screen;
    Vec2 safe;
    double scale;
    int font24;
    Vec2 button;
    Vec2 margins;
};

// The safe area is the largest 16:9 rectangle that fits, centred. For 1080x2400 the width limits
// it: 1080 * 9 / 16 = 607.5 high, leaving (2400 - 607.5) / 2 = 896.25 above and below. The scale
// is 1080 / 1920 = 0.5625, so a 24 px font comes to 13.5 and is cut to 13. The button is 15% of
// the safe width by 8% of the safe height.
const WorkedExample EXAMPLES[] = {
    {{1920, 1080}, {1920, 1080}, 1.0, 24, {288, 86.4}, {0, 0}},
    {{2400, 1080}, {1920, 1080}, 1.0, 24, {288, 86.4}, {240, 0}},
    {{1080, 2400}, {1080, 607.5}, 0.5625, 13, {162, 48.6}, {0, 896.25}},
    {{1024, 768}, {1024, 576}, 1024.0 / 1920.0, 12, {153.6, 46.08}, {0, 96}},
    {{2560, 1440}, {2560, 1440}, 2560.0 / 1920.0, 32, {384, 115.2}, {0, 0}},
};

TEST(UIScaler, WorkedExamplesGiveSafeAreaScaleFontsButtonsAndMargins) {
    for (const WorkedExample& e : EXAMPLES) {
        // Names the screen size in a failure, since the loop runs on through the remaining rows.
        SCOPED_TRACE(testing::Message() << e.screen.x << "x" << e.screen.y);
        UIScaler scaler;
        scaler.compute_dimensions(e.screen);
        EXPECT_NEAR(scaler.safe_width, e.safe.x, 1e-9);
        EXPECT_NEAR(scaler.safe_height, e.safe.y, 1e-9);
        EXPECT_NEAR(scaler.scale_x, e.scale, 1e-9);
        EXPECT_NEAR(scaler.scale_y, e.scale, 1e-9);
        EXPECT_NEAR(scaler.scale_uniform, e.scale, 1e-9);
        EXPECT_EQ(scaler.font_size(24), e.font24);
        EXPECT_NEAR(scaler.button_size().x, e.button.x, 1e-9);
        EXPECT_NEAR(scaler.button_size().y, e.button.y, 1e-9);
        EXPECT_NEAR(scaler.safe_margin_x(), e.margins.x, 1e-9);
        EXPECT_NEAR(scaler.safe_margin_y(), e.margins.y, 1e-9);
        const auto area = scaler.get_safe_area_rect();
        EXPECT_NEAR(area.position.x, e.margins.x, 1e-9);
        EXPECT_NEAR(area.position.y, e.margins.y, 1e-9);
        EXPECT_NEAR(area.size.x, e.safe.x, 1e-9);
    }
}

// No `compute_dimensions` call here: a scaler built without a screen must already answer as if at
// 1920x1080.
TEST(UIScaler, ReferenceValuesStandBeforeTheFirstComputation) {
    UIScaler scaler;
    EXPECT_EQ(scaler.safe_width, 1920.0);
    EXPECT_EQ(scaler.safe_height, 1080.0);
    EXPECT_EQ(scaler.scale_uniform, 1.0);
    EXPECT_EQ(scaler.font_size(20), 20);
}

TEST(UIScaler, IconButtonIsSquareOnAWideScreen) {
    UIScaler scaler;
    scaler.compute_dimensions({3000, 1000});
    const Vec2 icon = scaler.icon_button_size();
    EXPECT_DOUBLE_EQ(icon.x, icon.y);
    // 8% of the safe height of 1000; the width plays no part.
    EXPECT_DOUBLE_EQ(icon.y, 80.0);
}

TEST(UIScaler, FontSizesTableFollowsTheVerticalScale) {
    UIScaler scaler;
    scaler.compute_dimensions({1080, 2400});
    const auto sizes = scaler.get_font_sizes();
    // Cut, not rounded: 6.75 would round to 7.
    EXPECT_EQ(sizes.at("tiny"), 6);     // 6.75
    EXPECT_EQ(sizes.at("normal"), 11);  // 11.25
    EXPECT_EQ(sizes.at("huge"), 40);    // 40.5
    EXPECT_EQ(sizes.size(), 7u);
}

TEST(UIScaler, StartUpReadsTheScreenAndFollowsItsResizes) {
    Screen screen;
    screen.set_size({1080, 2400});
    // Set before the scaler is built, because its constructor must pick up both size and feature.
    screen.set_feature("web_android", true);
    UIScaler scaler(screen);
    EXPECT_TRUE(scaler.is_mobile);
    EXPECT_DOUBLE_EQ(scaler.scale_uniform, 0.5625);
    int announced = 0;
    // Connected after construction, so only the resize below is counted.
    scaler.dimensions_changed.connect([&] { ++announced; });
    screen.set_size({2560, 1440});
    EXPECT_EQ(announced, 1);
    EXPECT_DOUBLE_EQ(scaler.safe_width, 2560.0);
    EXPECT_EQ(scaler.font_size(24), 32);
}

TEST(UIScaler, EveryComputationAnnouncesOnce) {
    UIScaler scaler;
    int announced = 0;
    scaler.dimensions_changed.connect([&] { ++announced; });
    scaler.compute_dimensions({800, 600});
    EXPECT_EQ(announced, 1);
    scaler.compute_dimensions({1600, 900});
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace combrite
