// Hint and undo without a keyboard: on a touch screen both are buttons beside the board, a
// finger high and clear of it, upright and turned; the pause menu offers both on every device,
// and going through it closes it so the hint or the undo shows on the board.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "PlaySession.hpp"
#include "play/PlayScreenUi.hpp"
#include "presentation/ScreenDensity.hpp"

namespace combrite::test {
namespace {

// Starts the play screen in a PlaySession, looks its controls up by node name and checks them by
// rectangle and by effect. The touch feature is switched on before the level starts, then the
// buttons are compared with the board in screen pixels and pressed, undo first. On a keyboard
// screen and in the editor the same two controls are in the tree but not visible, and the pause
// menu's own pair is pressed with the menu open.
constexpr Vec2i BLUE_A{2, 0};

// Searches depth first and returns the first match. Callers dereference the result at once, so the
// name must exist in the tree.
Control* find(Node& node, std::string_view name) {
    if (node.name() == name) return dynamic_cast<Control*>(&node);
    for (const auto& child : node.children()) {
        if (Control* found = find(*child, name)) return found;
    }
    return nullptr;
}

void press(PlaySession& s, Control& c) { s.click(MouseButton::LEFT, c.screen_rect().position + c.screen_rect().size / 2.0); }

bool hint_marked(const PlaySession& s) {
    return std::ranges::any_of(s.log.lines(), [](const std::string& l) { return l.starts_with("Solve step: marked "); });
}

void wait_for_hint(PlaySession& s) {
    // The cap of 600 frames lets a hint that never ends reach the test's own check instead of
    // hanging the run.
    for (int frame = 0; frame < 600 && s.game->is_working_out_hint(); ++frame) s.step();
}

// The screen area the board's cell centres span.
Rect2 board_on_screen(PlaySession& s) {
    // Inverted start values let the first cell set both corners. The board must have cells, or the
    // size comes out negative.
    Vec2 low{1e18, 1e18}, high{-1e18, -1e18};
    for (const HexCell* cell : s.game->board().cells) {
        const Vec2 p = s.screen_of(cell->coord);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low, high - low};
}

bool overlap(const Rect2& a, const Rect2& b) {
    const Rect2 both = a.intersection(b);
    // Rectangles that only touch, or share a strip of up to half a pixel through rounding, do not
    // count as overlapping.
    return both.size.x > 0.5 && both.size.y > 0.5;
}

// Clears the feature again even when an ASSERT leaves the test early. Declare it after the
// session, so that it is destroyed while the screen still exists.
struct Touch {
    explicit Touch(Screen& on) : screen(on) { screen.set_feature("mobile", true); }
    ~Touch() { screen.set_feature("mobile", false); }
    Screen& screen;
};

TEST(HintUndoButtons, OnATouchScreenBothStandBesideTheBoardAndAct) {
    for (Vec2i size : {Vec2i{1080, 2400}, Vec2i{2400, 1080}, Vec2i{720, 1280}, Vec2i{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        PlaySession s(size);
        Touch touch{s.runner.screen()};
        s.start_level("five.combrite");
        Control& hint = *find(s.game->ui(), "HintButton");
        Control& undo = *find(s.game->ui(), "UndoButton");
        const ScreenDensity density = ScreenDensity::of(s.runner.screen());
        const Rect2 board = board_on_screen(s);
        const Rect2 free = s.game->ui().free_area();
        for (Control* button : {&hint, &undo}) {
            EXPECT_TRUE(button->is_visible_in_tree()) << button->name();
            const Rect2 r = button->screen_rect();
            EXPECT_GE(r.size.y, density.touch_px() - 0.5) << button->name();
            EXPECT_FALSE(overlap(r, board)) << button->name() << " lies over the board";
            EXPECT_FALSE(overlap(r, free)) << button->name() << " lies in the board's area";
        }

        // Undo goes first so that no mark is left when Hint is pressed: with marks present, a
        // solve step confirms them instead of marking.
        s.click_cell(BLUE_A);
        ASSERT_EQ(s.cell(BLUE_A)->mark_type, MarkType::MARKED_FULL);
        press(s, undo);
        EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE) << "Undo took the mark back";
        press(s, hint);
        wait_for_hint(s);
        EXPECT_TRUE(hint_marked(s)) << "Hint marked what follows";
    }
}

TEST(HintUndoButtons, AKeyboardScreenKeepsTheBoardsSidesFreeButThePauseMenuOffersBoth) {
    PlaySession s;
    s.start_level("five.combrite");
    EXPECT_FALSE(find(s.game->ui(), "HintButton")->is_visible_in_tree());
    EXPECT_FALSE(find(s.game->ui(), "UndoButton")->is_visible_in_tree());

    s.click_cell(BLUE_A);
    s.key(Key::ESCAPE);
    ASSERT_TRUE(s.game->ui().is_pause_menu_open());
    press(s, *find(s.game->ui(), "PauseUndoButton"));
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
    EXPECT_EQ(s.cell(BLUE_A)->mark_type, MarkType::NONE);

    // The undo button closed the menu, so it has to be opened again for the hint.
    s.key(Key::ESCAPE);
    press(s, *find(s.game->ui(), "PauseHintButton"));
    EXPECT_FALSE(s.game->ui().is_pause_menu_open());
    wait_for_hint(s);
    EXPECT_TRUE(hint_marked(s));
}

TEST(HintUndoButtons, TheEditorShowsNeither) {
    PlaySession s;
    // With the touch feature on, only the editor mode can be what hides the buttons.
    Touch touch{s.runner.screen()};
    s.start({}, GameManager::Mode::EDITOR);
    EXPECT_FALSE(find(s.game->ui(), "HintButton")->is_visible_in_tree());
    EXPECT_FALSE(find(s.game->ui(), "UndoButton")->is_visible_in_tree());
}

}  // namespace
}  // namespace combrite::test
