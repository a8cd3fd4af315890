// The screen's feature flags for a browser, from its user agent: "web_android" on Android,
// "web_ios" on iPhone, iPod and iPad (which may call itself a Mac that takes touches), and
// "mobile" never: that flag belongs to the native phone builds.
#pragma once

#include <string_view>

namespace combrite {

class UserAgentFeatures {
public:
    bool web_android = false;
    bool web_ios = false;

    // `max_touch_points` is the browser's navigator.maxTouchPoints.
    static UserAgentFeatures of(std::string_view user_agent, int max_touch_points);
    // Sets the three flags on the current screen.
    void apply() const;
};

}  // namespace combrite
