// The screen's feature flags for a browser: "web_android" on Android, "web_ios" on iPhone, iPod
// and iPad (which may call itself a Mac that takes touches), both read from the user agent, and
// "mobile" from the device itself: its main pointer is a finger, or it takes touches and has no
// mouse or pen at all. The sizes of a page are given in CSS pixels ("css_pixels").
#pragma once

#include <string_view>

namespace combrite {

class Screen;

class UserAgentFeatures {
public:
    // What the page reports of its device.
    struct Device {
        int max_touch_points = 0;   // navigator.maxTouchPoints
        bool coarse_pointer = false;  // the media query (pointer: coarse)
        bool any_fine_pointer = false;  // the media query (any-pointer: fine)
    };

    bool web_android = false;
    bool web_ios = false;
    bool mobile = false;

    static UserAgentFeatures of(std::string_view user_agent, const Device& device);
    // Sets the flags on the screen.
    void apply(Screen& screen) const;
};

}  // namespace combrite
