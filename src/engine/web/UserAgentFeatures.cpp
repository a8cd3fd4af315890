// Reading the platform out of a user agent text and the page's pointer queries.
#include "web/UserAgentFeatures.hpp"

#include "core/Screen.hpp"

namespace combrite {

UserAgentFeatures UserAgentFeatures::of(std::string_view user_agent, const Device& device) {
    auto has = [&](std::string_view word) { return user_agent.find(word) != std::string_view::npos; };
    UserAgentFeatures features;
    features.web_android = has("Android");
    // An iPad asks for desktop pages as a Mac; only its touch screen gives it away.
    const bool ipad_as_mac = has("Macintosh") && device.max_touch_points > 1;
    features.web_ios = !features.web_android && (has("iPhone") || has("iPad") || has("iPod") || ipad_as_mac);
    // A laptop with a touch screen still has its mouse or touchpad as the main pointer.
    features.mobile = device.coarse_pointer || (device.max_touch_points > 0 && !device.any_fine_pointer);
    return features;
}

void UserAgentFeatures::apply(Screen& screen) const {
    screen.set_feature("mobile", mobile);
    screen.set_feature("web_android", web_android);
    screen.set_feature("web_ios", web_ios);
    screen.set_feature("css_pixels", true);
}

}  // namespace combrite
