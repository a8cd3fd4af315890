// Sharing a solved level from the level-complete overlay: in a browser page the Share button
// puts a link that holds the level on the clipboard; where the game runs in no page, the level
// text itself, which Paste takes. A random or daily level's result goes first, the link after it.
#include <gtest/gtest.h>

#include <fstream>

#include "gui/Button.hpp"
#include "PlaySession.hpp"
#include "play/PlayScreenUi.hpp"
#include "services/LevelLink.hpp"

namespace combrite::test {
namespace {

Button* find_button(Node& node, std::string_view name) {
    if (node.name() == name) return dynamic_cast<Button*>(&node);
    for (const auto& child : node.children()) {
        if (Button* found = find_button(*child, name)) return found;
    }
    return nullptr;
}

Button& share_button(GameManager& game) {
    Button* button = find_button(game.ui(), "ShareButton");
    EXPECT_NE(button, nullptr);
    return *button;
}

void complete_five(PlaySession& s) {
    s.click_cell({2, 0});
    s.click_cell({1, 1});
    for (Vec2i c : {Vec2i{4, 0}, Vec2i{3, 1}, Vec2i{0, 2}}) s.click_cell(c, MouseButton::RIGHT);
    s.key(Key::ENTER);
    s.wait(2.5);
    ASSERT_TRUE(s.game->ui().is_level_complete_open());
}

void press(PlaySession& s, Control& c) { s.click(MouseButton::LEFT, c.screen_rect().position + c.screen_rect().size / 2.0); }

std::string five_text() {
    std::ifstream in(std::string(COMBRITE_FIXTURES_DIR) + "/screens/res/levels/five.combrite");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Share, InAPageTheButtonCopiesALinkThatHoldsTheLevel) {
    PlaySession s;
    LevelLink::set_page_address("http://127.0.0.1:8080/index.html");
    s.start_level("five.combrite");
    complete_five(s);
    Button& share = share_button(*s.game);
    EXPECT_EQ(share.text(), "Share");
    press(s, share);
    LevelLink::set_page_address("");
    EXPECT_EQ(s.clipboard.get_text(), LevelLink::make("http://127.0.0.1:8080/index.html", five_text()));
    EXPECT_EQ(share.text(), "Link Copied");
}

TEST(Share, WithoutAPageTheButtonCopiesTheLevelTextForPaste) {
    PlaySession s;
    s.start_level("five.combrite");
    complete_five(s);
    Button& share = share_button(*s.game);
    press(s, share);
    EXPECT_EQ(s.clipboard.get_text(), five_text());
    EXPECT_EQ(share.text(), "Level Copied");
    // Replayed and solved again, the button offers itself afresh.
    press(s, *dynamic_cast<Control*>(share.parent()->find_child("ReplayButton")));
    complete_five(s);
    EXPECT_EQ(share.text(), "Share");
}

TEST(Share, InAPageARandomLevelsResultComesWithTheLinkToItsBoard) {
    PlaySession s;
    LevelLink::set_page_address("http://127.0.0.1:8080/index.html");
    s.start(LevelLaunch::random(five_text(), "S5-0001"));
    complete_five(s);
    press(s, share_button(*s.game));
    LevelLink::set_page_address("");
    const std::string shared = s.clipboard.get_text();
    const std::string link = LevelLink::make("http://127.0.0.1:8080/index.html", five_text());
    EXPECT_TRUE(shared.starts_with("Combrite random S5-0001: solved in ")) << shared;
    EXPECT_TRUE(shared.ends_with(", no mistakes\n" + link)) << shared;
    EXPECT_EQ(share_button(*s.game).text(), "Copied to the clipboard");
}

// A clipboard that will not take the text (a browser page without the right to write it): the
// button says so, the info line says why, and nothing claims a copy.
TEST(Share, ARefusedCopySaysSoInWords) {
    PlaySession s;
    s.clipboard.refuse_writes("the browser did not allow writing the clipboard");
    s.start_level("five.combrite");
    complete_five(s);
    Button& share = share_button(*s.game);
    press(s, share);
    EXPECT_EQ(s.clipboard.get_text(), "");
    EXPECT_EQ(share.text(), "Not Copied");
    EXPECT_EQ(s.game->ui().info_text(), "Not copied: the browser did not allow writing the clipboard");
    EXPECT_FALSE(s.log.contains("Level text copied to share"));
}

}  // namespace
}  // namespace combrite::test
