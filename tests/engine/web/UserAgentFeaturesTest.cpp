// The browser's platform flags read from real user agent texts, set on the screen.
#include <gtest/gtest.h>

#include "core/Screen.hpp"
#include "web/UserAgentFeatures.hpp"

namespace combrite {
namespace {

// Runs a table of user agent texts and pointer facts through UserAgentFeatures::of and compares
// the Android, iOS and mobile flags, then applies some results to a Screen and reads its features
// back. The text alone does not settle the platform, so each row also gives the number of touch
// points and the kinds of pointer the browser reports.
struct Case {
    const char* what;
    const char* agent;
    int touch_points;
    bool coarse_pointer;
    bool any_fine_pointer;
    bool android;
    bool ios;
    bool mobile;
};

// The rows for the iPad's desktop page and the Mac have the same text; only 5 touch points and a
// coarse pointer against 0 and a fine one tell them apart. A touch screen beside a fine pointer is
// still a desktop. Row 0 is used by index below, so the Android phone has to stay first.
const Case CASES[] = {
    {"Android phone", "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                      "Chrome/126.0.0.0 Mobile Safari/537.36", 5, true, false, true, false, true},
    {"Android tablet, Firefox", "Mozilla/5.0 (Android 13; Tablet; rv:127.0) Gecko/127.0 Firefox/127.0", 10,
     true, false, true, false, true},
    {"iPhone", "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
               "Gecko) Version/17.5 Mobile/15E148 Safari/604.1", 5, true, false, false, true, true},
    {"iPad asking for the mobile page", "Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 "
                                        "(KHTML, like Gecko) Version/16.6 Mobile/15E148 Safari/604.1", 5, true,
     false, false, true, true},
    {"iPad asking for the desktop page", "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 "
                                         "(KHTML, like Gecko) Version/17.5 Safari/605.1.15", 5, true, false, false, true, true},
    {"Mac", "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
            "Version/17.5 Safari/605.1.15", 0, false, true, false, false, false},
    {"Linux desktop with a touch screen", "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like "
                                          "Gecko) Chrome/126.0.0.0 Safari/537.36", 10, false, true, false, false, false},
    {"Windows", "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                "Chrome/126.0.0.0 Safari/537.36 Edg/126.0.0.0", 0, false, true, false, false, false},
    {"empty", "", 0, false, false, false, false, false},
    {"touch screen alone, no pointer query answered", "", 2, false, false, false, false, true},
};

TEST(UserAgentFeaturesTest, ReadsTheBrowsersPlatformFromItsUserAgent) {
    for (const Case& c : CASES) {
        const UserAgentFeatures features =
            UserAgentFeatures::of(c.agent, {c.touch_points, c.coarse_pointer, c.any_fine_pointer});
        EXPECT_EQ(features.web_android, c.android) << c.what;
        EXPECT_EQ(features.web_ios, c.ios) << c.what;
        EXPECT_EQ(features.mobile, c.mobile) << c.what;
    }
}

TEST(UserAgentFeaturesTest, AnAndroidPhoneIsFlaggedMobileAndADesktopIsNot) {
    Screen screen;
    // A flag left over from before: apply has to switch off what does not hold, not just switch on
    // what does.
    screen.set_feature("web_ios", true);
    UserAgentFeatures::of(CASES[0].agent, {5, true, false}).apply(screen);
    EXPECT_TRUE(screen.has_feature("web_android"));
    EXPECT_FALSE(screen.has_feature("web_ios"));
    EXPECT_TRUE(screen.has_feature("mobile"));
    EXPECT_TRUE(screen.has_feature("css_pixels"));
    // Default features hold no platform, so applying them clears the flags set above.
    UserAgentFeatures{}.apply(screen);
    EXPECT_FALSE(screen.has_feature("web_android"));
    EXPECT_FALSE(screen.has_feature("mobile"));
}

}  // namespace
}  // namespace combrite
