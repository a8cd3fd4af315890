// The frames of a level start as a player sees them: the menu stays whole until the play screen
// shows, and the play screen shows at once whole, its board fitted, never built or placed halfway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/ScrollContainer.hpp"
#include "MenuSession.hpp"

namespace combrite {
namespace {

using test::MenuSession;

TEST(LevelStartFrames, TheMenuStaysWholeUntilTheBoardShowsWholeAndFitted) {
    MenuSession s;
    s.settings->set_reduce_motion(true);  // a still menu, so its frames can be compared
    AndroidMainMenu& menu = s.open_menu();
    for (std::string_view f : GameSettings::CAMPAIGN_LEVELS) menu.level_progress[std::string(f)] = true;
    s.press(s.at(menu, {"MenuContainer", "CampaignButton"}));
    s.wait(0.4);
    Button& level = s.level_button(35);  // the largest board
    auto& scroll = dynamic_cast<ScrollContainer&>(s.at(menu, {"CampaignPanel", "PanelBackground", "Column", "LevelScroll"}));
    scroll.set_scroll_vertical(level.position().y + level.parent_control()->position().y);
    s.step();
    const Rect2 r = level.screen_rect();
    s.runner.press(r.position + r.size / 2.0);
    s.runner.inject(MouseButtonEvent{MouseButton::LEFT, false, r.position + r.size / 2.0, false, {}});
    s.step();  // the release starts the level
    const std::vector<std::uint8_t> menu_frame = s.runner.render().rgba();
    std::vector<std::vector<std::uint8_t>> frames;
    for (int f = 0; f < 4; ++f) {
        s.step();
        frames.push_back(s.runner.render().rgba());
    }
    ASSERT_NE(s.play(), nullptr);
    s.wait(1.0);
    const std::vector<std::uint8_t> play_frame = s.runner.render().rgba();
    ASSERT_NE(play_frame, menu_frame);

    std::string seen;  // one letter a frame: m the menu, p the settled play screen
    for (const auto& frame : frames) seen += frame == menu_frame ? 'm' : frame == play_frame ? 'p' : '?';
    EXPECT_EQ(seen, "mppp") << "the switch frame still shows the menu, the next the whole fitted board";
}

}  // namespace
}  // namespace combrite
