// Controls as a player meets them: layouts by anchors and containers, buttons pressed by click
// and touch, a slider dragged, a text field typed into and submitted, a scrolling list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MemoryClipboard.hpp"
#include "core/Node2D.hpp"
#include "draw/FontBackend.hpp"
#include "gui/Button.hpp"
#include "gui/CenterContainer.hpp"
#include "gui/ColorRect.hpp"
#include "gui/GridContainer.hpp"
#include "gui/HBoxContainer.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "gui/LineEdit.hpp"
#include "gui/MarginContainer.hpp"
#include "gui/Panel.hpp"
#include "gui/PanelContainer.hpp"
#include "gui/ScrollContainer.hpp"
#include "gui/TextInput.hpp"
#include "gui/ToggleSwitch.hpp"
#include "gui/VBoxContainer.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/ClickArea.hpp"
#include "sdl/FrameImage.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

// Positions are relative to the parent, so a child of a container placed at 10, 20 is still
// expected at 0, 0. The small tolerance absorbs rounding where a layout divides, as when a row
// shares its space in thirds, and the name tells which control of a test failed.
void expect_rect(const Control& c, Rect2 expected) {
    EXPECT_NEAR(c.position().x, expected.position.x, 1e-6) << c.name();
    EXPECT_NEAR(c.position().y, expected.position.y, 1e-6) << c.name();
    EXPECT_NEAR(c.size().x, expected.size.x, 1e-6) << c.name();
    EXPECT_NEAR(c.size().y, expected.size.y, 1e-6) << c.name();
}

class ControlsTest : public ::testing::Test {
protected:
    // Each test gets its own tree on a 1280 by 720 screen. It must be declared before the layer
    // pointer, whose initialiser already uses the runner's root.
    HeadlessRunner runner{{1280, 720}};
    CanvasLayer* ui = runner.root().add_child(std::make_unique<CanvasLayer>("UI", 1));

    // The layer takes ownership of the new control and the test keeps only a plain pointer, which
    // is good for as long as the control stays in the tree.
    template <typename T, typename... A>
    T* add(A&&... args) {
        return ui->add_child(std::make_unique<T>(std::forward<A>(args)...));
    }

    // Runs a frame after the event, so a test can check the effect as soon as the call returns. A
    // tap takes two calls, one down and one up, both with finger 0.
    void touch(Vec2 at, bool down) {
        runner.inject(TouchEvent{0, down, at});
        runner.step();
    }
    // The caller gives both the new place and the movement since the last event, and the two must
    // agree: a finger going from y = 250 to 245 passes 245 and -5.
    void drag(Vec2 at, Vec2 relative) {
        runner.inject(DragEvent{0, at, relative});
        runner.step();
    }
};

TEST_F(ControlsTest, AnchoredControlsKeepTheirCornerOffsetsWhenTheScreenChanges) {
    auto* confirm = add<Button>("Confirm", "OK");
    confirm->set_custom_minimum_size({300, 100});
    confirm->set_anchors(1, 1, 1, 1);
    // Offsets are counted from the anchored edges in the order left, top, right, bottom. With
    // every anchor at the bottom right corner, left is 1280 - 336 = 944 and top is 720 - 136 =
    // 584, and the right edge at 1244 leaves a width of 300.
    confirm->set_offsets(-336, -136, -36, -36);
    auto* clear = add<Button>("Clear", "X");
    clear->set_custom_minimum_size({300, 100});
    clear->set_anchors(0, 1, 0, 1);
    clear->set_offsets(36, -136, 336, -36);
    auto* centred = add<Panel>("Centred");
    centred->set_custom_minimum_size({200, 50});
    // The minimum size is set first, so the preset has a box to centre: (1280 - 200) / 2 = 540 and
    // (720 - 50) / 2 = 335. After the resize the same sums give 440 and 1175.
    centred->set_anchors_and_offsets_preset(Control::LayoutPreset::CENTER);
    auto* full = add<ColorRect>("Full");
    full->set_anchors_and_offsets_preset(Control::LayoutPreset::FULL_RECT);
    runner.step();

    expect_rect(*confirm, {{944, 584}, {300, 100}});
    expect_rect(*clear, {{36, 584}, {300, 100}});
    expect_rect(*centred, {{540, 335}, {200, 50}});
    expect_rect(*full, {{0, 0}, {1280, 720}});

    runner.resize({1080, 2400});
    runner.step();
    expect_rect(*confirm, {{744, 2264}, {300, 100}});
    expect_rect(*clear, {{36, 2264}, {300, 100}});
    expect_rect(*centred, {{440, 1175}, {200, 50}});
    expect_rect(*full, {{0, 0}, {1080, 2400}});

    // A minimum size larger than the anchored box grows it the way it is told: away from its corner.
    confirm->set_grow_direction(Control::GrowDirection::BEGIN, Control::GrowDirection::BEGIN);
    // The right edge stays at 1080 - 36 = 1044 and the extra 100 pixels go to the left, so x drops
    // from 744 to 644. The new rectangle is expected at once, without another frame.
    confirm->set_custom_minimum_size({400, 100});
    expect_rect(*confirm, {{644, 2264}, {400, 100}});
}

TEST_F(ControlsTest, ContainersPlaceChildrenByMinimumSizeFlagsAndSeparation) {
    auto* column = add<VBoxContainer>("Column");
    column->set_position({10, 20});
    column->set_size({200, 300});
    column->set_separation(10);
    auto* a = column->add_child(std::make_unique<ColorRect>("A"));
    a->set_custom_minimum_size({50, 40});
    auto* b = column->add_child(std::make_unique<ColorRect>("B"));
    b->set_custom_minimum_size({80, 60});
    // B alone asks to expand, so it gets all the spare height. The visible minimums are 40 + 60 +
    // 30 and two gaps of 10, together 150 of 300, which leaves 150 for B and makes it 210 tall.
    b->set_size_flags_vertical(Control::SIZE_EXPAND_FILL);
    // Shrinking to the centre keeps B at its minimum width of 80 and puts it at (200 - 80) / 2 =
    // 60, while A and C, with default flags, fill the column's 200.
    b->set_size_flags_horizontal(Control::SIZE_SHRINK_CENTER);
    auto* hidden = column->add_child(std::make_unique<ColorRect>("Hidden"));
    hidden->set_custom_minimum_size({10, 500});
    // A hidden child takes neither its 500 pixels nor a gap of its own. If it did, C would not
    // start at 50 + 210 + 10 = 270 and the column's minimum height would not be 150.
    hidden->hide();
    auto* c = column->add_child(std::make_unique<ColorRect>("C"));
    c->set_custom_minimum_size({0, 30});
    runner.step();

    expect_rect(*a, {{0, 0}, {200, 40}});
    expect_rect(*b, {{60, 50}, {80, 210}});  // its 60 and the 150 that the others leave over
    expect_rect(*c, {{0, 270}, {200, 30}});
    EXPECT_EQ(column->get_combined_minimum_size(), (Vec2{80, 150}));

    auto* grid = add<GridContainer>("Grid");
    grid->set_columns(3);
    // The first number is the gap between columns and the second the gap between rows. Cell 4 sits
    // in the second column of the second row, so it starts at 50 + 5 = 55 and 12 + 7 = 19.
    grid->set_separation(5, 7);
    std::vector<ColorRect*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(grid->add_child(std::make_unique<ColorRect>("Cell" + std::to_string(i))));
        cells.back()->set_custom_minimum_size({20.0 + i * 10, 10.0 + i});
    }
    runner.step();
    // Cells 20..60 wide, 10..14 tall: columns 50, 60, 40 wide (widest of each), rows 12 and 14.
    expect_rect(*cells[4], {{55, 19}, {60, 14}});
    EXPECT_EQ(grid->get_combined_minimum_size(), (Vec2{50 + 60 + 40 + 10, 12 + 14 + 7}));
    // Changing the columns deals the cells out anew: cell 2 now opens the second row, below a row
    // 11 tall and a gap of 7, hence y = 18. No frame runs in between, so the geometry read must
    // already be up to date.
    grid->set_columns(2);  // columns 60 and 50, rows 11, 13, 14
    expect_rect(*cells[2], {{0, 18}, {60, 13}});

    auto* margins = add<MarginContainer>("Margins");
    // The order is left, top, right, bottom. That leaves the child 100 - 5 - 7 = 88 by 100 - 6 - 8
    // = 86, in which the dot is centred at (88 - 10) / 2 = 39 and (86 - 20) / 2 = 33.
    margins->set_margins(5, 6, 7, 8);
    margins->set_size({100, 100});
    auto* centre = margins->add_child(std::make_unique<CenterContainer>("Centre"));
    auto* dot = centre->add_child(std::make_unique<ColorRect>("Dot"));
    dot->set_custom_minimum_size({10, 20});
    runner.step();
    expect_rect(*centre, {{5, 6}, {88, 86}});
    expect_rect(*dot, {{39, 33}, {10, 20}});

    auto* row = add<HBoxContainer>("Row");
    row->set_size({300, 40});
    auto* left = row->add_child(std::make_unique<ColorRect>("L"));
    left->set_custom_minimum_size({50, 10});
    left->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    // The ratio divides only what is left after the minimum sizes and the default gap of 4: 300 -
    // 4 - 100 = 196, two thirds to the left and one to the right. Dividing the whole width by the
    // ratio would give other numbers.
    left->size_flags_stretch_ratio = 2;
    auto* right = row->add_child(std::make_unique<ColorRect>("R"));
    right->set_custom_minimum_size({50, 10});
    right->set_size_flags_horizontal(Control::SIZE_EXPAND_FILL);
    runner.step();
    expect_rect(*left, {{0, 0}, {50 + 196 * 2.0 / 3, 40}});
    expect_rect(*right, {{50 + 196 * 2.0 / 3 + 4, 0}, {50 + 196 / 3.0, 40}});
}

TEST_F(ControlsTest, APanelContainerUsesItsStyleMarginsAndAButtonItsText) {
    auto* panel = add<PanelContainer>("Panel");
    StyleBoxFlat look;
    // With no content margins set, the border width serves as the inset, so the button starts at
    // 4, 4 and the panel is 8 wider than it. The corner radius of 30 adds nothing to the inset.
    look.set_border_width_all(4);
    look.set_corner_radius_all(30);
    panel->add_theme_stylebox_override(StyleSlot::PANEL, look);
    auto* button = panel->add_child(std::make_unique<Button>("B", "Continue"));
    runner.step();
    EXPECT_EQ(button->position(), (Vec2{4, 4}));
    const Vec2 text = Control::measure_text("Continue", Control::DEFAULT_FONT_SIZE);
    EXPECT_GT(text.x, 30);
    EXPECT_NEAR(button->size().x, text.x + 16, 1e-6);  // default content margins of 8 each side
    EXPECT_NEAR(panel->size().x, button->size().x + 8, 1e-6);
    // A new font size changes the button's minimum size, and the button is expected to have grown
    // by the next line, with no frame run by the test.
    button->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, 40);
    EXPECT_GT(button->size().x, text.x * 2);
}

TEST_F(ControlsTest, AButtonIsPressedByAClickOrATapReleasedOverIt) {
    auto* button = add<Button>("B", "Go");
    button->set_position({100, 100});
    button->set_size({200, 80});
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    runner.step();

    // The button covers 100 to 300 across and 100 to 180 down, so 150, 140 lies well inside it and
    // 500, 500 well outside.
    runner.click({150, 140});
    EXPECT_EQ(presses, 1);
    touch({150, 140}, true);
    EXPECT_EQ(button->draw_mode(), Button::DrawMode::PRESSED);
    EXPECT_EQ(presses, 1) << "pressed on the press instead of the release";
    touch({150, 140}, false);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(button->draw_mode(), Button::DrawMode::NORMAL) << "a lifted finger leaves no hover";

    // The press begins on the button and ends elsewhere, which calls it off: both halves have to
    // happen over the button for the signal to fire.
    runner.press({150, 140});
    runner.release({500, 500});
    EXPECT_EQ(presses, 2) << "released outside";
    button->set_disabled(true);
    runner.click({150, 140});
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(button->draw_mode(), Button::DrawMode::DISABLED);
}

TEST_F(ControlsTest, HoverChangesTheLookAndTheBoxIsDrawnInItsStateColour) {
    // The text is left empty so that the pixel sampled at the button's centre, 100 + 200 / 2 and
    // 100 + 80 / 2, shows the box and not a letter.
    auto* button = add<Button>("B", "");
    button->set_position({100, 100});
    button->set_size({200, 80});
    StyleBoxFlat normal, hover;
    normal.bg_color = {1, 0, 0, 1};
    hover.bg_color = {0, 0, 1, 1};
    button->add_theme_stylebox_override(StyleSlot::NORMAL, normal);
    button->add_theme_stylebox_override(StyleSlot::HOVER, hover);
    runner.step();
    EXPECT_EQ(runner.render().pixel(200, 140), (Color{1, 0, 0, 1}));
    runner.move_pointer({200, 140});
    runner.step();
    EXPECT_EQ(button->draw_mode(), Button::DrawMode::HOVER);
    EXPECT_EQ(runner.render().pixel(200, 140), (Color{0, 0, 1, 1}));
    button->modulate = {1, 1, 1, 0};
    runner.step();
    // Only the blue part is compared, as the hover box is the one blue thing drawn here. The check
    // counts on the background having no blue of its own.
    EXPECT_EQ(runner.render().pixel(200, 140).b, 0.0) << "modulate alpha 0 hides it";
}

TEST_F(ControlsTest, MouseFiltersDecideWhetherClicksReachTheBoardBelow) {
    auto* area = runner.root().add_child(std::make_unique<ClickArea>("Area"));
    // The area fills the whole screen under the layer of controls, so any click that a control
    // does not take is counted by it.
    area->polygon = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
    int board_presses = 0;
    area->pressed.connect([&](MouseButton) { ++board_presses; });
    auto* blocker = add<Panel>("Blocker");
    blocker->set_position({0, 0});
    blocker->set_size({100, 100});
    auto* passer = add<Label>("Passer", "text");
    passer->set_position({200, 0});
    passer->set_size({100, 100});
    runner.step();

    runner.click({50, 50});
    EXPECT_EQ(board_presses, 0) << "a stopping panel lets nothing through";
    runner.click({250, 50});
    EXPECT_EQ(board_presses, 1) << "a label ignores the mouse";
    blocker->set_mouse_filter(Control::MouseFilter::IGNORE);
    runner.click({50, 50});
    EXPECT_EQ(board_presses, 2);
    // The panel is made to stop clicks again before it is hidden. Left on IGNORE it would let the
    // click through anyway, and the last check would prove nothing about hiding.
    blocker->set_mouse_filter(Control::MouseFilter::STOP);
    blocker->hide();
    runner.click({50, 50});
    EXPECT_EQ(board_presses, 3) << "a hidden panel is not hit";
}

// Overlapping buttons in one layer: the one drawn on top takes the press, wherever each hangs
// (in a panel, below a node that is no control, under a moved Node2D).
TEST_F(ControlsTest, OfOverlappingControlsTheOneDrawnOnTopTakesThePress) {
    std::vector<std::string> pressed;
    // The name is captured by copy because the signal outlives this call, while the list is
    // captured by reference and must outlive the clicks.
    auto button = [&](Node& parent, const std::string& name, Vec2 at) {
        auto* b = parent.add_child(std::make_unique<Button>(name, name));
        b->set_position(at);
        b->set_size({100, 100});
        b->pressed.connect([&pressed, name] { pressed.push_back(name); });
        return b;
    };
    auto* panel = add<Panel>("Panel");
    panel->set_size({400, 400});
    Button* first = button(*panel, "first", {0, 0});
    auto* holder = add<Node2D>("Holder");
    holder->position = {20, 20};
    Button* second = button(*holder, "second", {30, 30});  // at 50, 50 on the screen
    // This layer has the same number as the first one, so only its later place in the tree puts it
    // on top. Its button covers 100 to 200 both ways and overlaps the second, which covers 50 to
    // 150.
    auto* later_layer = runner.root().add_child(std::make_unique<CanvasLayer>("Same", 1));
    button(*later_layer->add_child(std::make_unique<Node>("Plain")), "third", {100, 100});
    runner.step();
    struct Case {
        const char* what;
        std::function<void()> change;
        Vec2 at;
        const char* taken_by;
    };
    // The changes add up, so the order of the cases matters: the holder's z_index of 2 has to beat
    // the 1 given to the first button just before. In the last case the second button would cover
    // 630 to 730, so only its being hidden leaves 640, 640 free.
    const Case cases[] = {
        {"only the first there", [] {}, {20, 20}, "first"},
        {"the second lies over the first", [] {}, {75, 75}, "second"},
        {"the third over both", [] {}, {125, 125}, "third"},
        {"the first raised", [&] { first->z_index = 1; }, {75, 75}, "first"},
        {"a raised parent lifts the second", [&] { holder->z_index = 2; }, {75, 75}, "second"},
        {"the third's layer hidden", [&] { later_layer->visible = false; }, {125, 125}, "second"},
        {"the holder moved away", [&] { holder->position = {600, 600}; }, {75, 75}, "first"},
        {"the second hidden", [&] { second->hide(); }, {640, 640}, ""},
    };
    for (const Case& c : cases) {
        c.change();
        runner.step();
        pressed.clear();
        runner.click(c.at);
        // The whole list is compared, so a press that reaches two buttons, or one button twice,
        // fails as well as a press on the wrong one. An empty name stands for no press at all.
        EXPECT_EQ(pressed, c.taken_by[0] ? std::vector<std::string>{c.taken_by} : std::vector<std::string>{}) << c.what;
    }
}

TEST_F(ControlsTest, ScaledControlsAreHitWhereTheyAreDrawn) {
    auto* button = add<Button>("B", "");
    button->set_position({100, 100});
    button->set_size({100, 100});
    // The pivot is the middle of the button, so the point 150, 150 stays where it is and doubling
    // the scale spreads the box from 100..200 to 50..250. That puts 60 inside and 40 outside.
    button->pivot_offset = {50, 50};
    button->scale = {2, 2};
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    runner.step();
    runner.click({60, 60});  // outside the unscaled box, inside the scaled one
    EXPECT_EQ(presses, 1);
    runner.click({40, 40});
    EXPECT_EQ(presses, 1);
}

TEST_F(ControlsTest, ASliderFollowsTheDragAnnouncesEachChangeAndCommitsOnceAtItsEnd) {
    auto* slider = add<HSlider>("Volume");
    slider->set_range(0.0, 1.0);
    slider->set_step(0.01);
    slider->set_position({100, 100});
    // The 200 pixels of travel stand for the range 0 to 1, so the pointer at 160 gives 50 / 200 =
    // 0.25 and at 210 gives 100 / 200 = 0.5.
    slider->set_size({220, 40});  // the grabber's centre runs from x = 110 to 310
    std::vector<double> seen, committed;
    slider->value_changed.connect([&](double v) { seen.push_back(v); });
    slider->value_committed.connect([&](double v) { committed.push_back(v); });
    runner.step();

    runner.press({110, 120});
    runner.move_pointer({160, 125});
    runner.step();
    runner.move_pointer({210, 400});  // off the slider vertically: still dragging
    runner.step();
    EXPECT_TRUE(committed.empty());
    // Released where the last move ended, so the release adds no third value and only commits the
    // one reached. The move to 300 after it must change nothing, since the drag is over.
    runner.release({210, 400});
    runner.move_pointer({300, 120});
    runner.step();
    EXPECT_EQ(seen, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(committed, (std::vector<double>{0.5}));
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    runner.move_pointer({500, 120});
    runner.press({500, 120});
    EXPECT_DOUBLE_EQ(slider->value(), 0.5) << "a press beside it";

    // Out of range values are clamped, and this change is announced, which makes it the third
    // value seen. The silent setter below still rounds to the step, 0.333 to 0.33, but leaves the
    // count at 3.
    slider->set_value(7);
    EXPECT_DOUBLE_EQ(slider->value(), 1.0);
    slider->set_value_no_signal(0.333);
    EXPECT_DOUBLE_EQ(slider->value(), 0.33);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ControlsTest, ASwitchFlipsOnEachPressAndTellsItsState) {
    auto* toggle = add<ToggleSwitch>("Auto", "Auto-Count");
    toggle->set_position({10, 10});
    std::vector<bool> states;
    toggle->toggled.connect([&](bool on) { states.push_back(on); });
    runner.step();
    runner.click({20, 20});
    runner.click({20, 20});
    // Two clicks have turned the switch on and off again. This turns it on without a signal, so
    // the list of states stays at two while the switch itself reads as pressed.
    toggle->set_pressed_no_signal(true);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_TRUE(toggle->is_pressed());
}

TEST_F(ControlsTest, ATextFieldTakesTypedTextAndSubmitsOnEnter) {
    MemoryClipboard clipboard;
    // The clipboard is set for the whole program but lives on this test's stack, so it has to be
    // unset at the end or later code would hold a dangling pointer.
    Clipboard::set_current(&clipboard);
    // The text has two lines and the field has one: the paste further down is expected to take
    // only what comes before the line break.
    clipboard.set_text("pasted\nsecond line");
    auto* field = add<LineEdit>("Search");
    field->set_placeholder_text("Search...");
    field->set_position({100, 100});
    field->set_size({300, 40});
    std::vector<std::string> submitted;
    field->text_submitted.connect([&](const std::string& t) { submitted.push_back(t); });
    runner.step();

    EXPECT_FALSE(TextInput::active());
    runner.click({150, 120});
    EXPECT_TRUE(field->has_focus());
    EXPECT_TRUE(TextInput::active()) << "the platform's text entry (on-screen keyboard) was not asked for";
    runner.inject(TextInputEvent{"big flowxy"});
    runner.step();
    runner.key(Key::BACKSPACE);
    runner.key(Key::BACKSPACE);
    // The typing so far has gone from \"big flowxy\" by two backspaces to \"big flow\". This adds
    // four characters in five bytes, and the next backspace must take both bytes of the last one,
    // or broken UTF-8 would be submitted.
    runner.inject(TextInputEvent{"er \xC3\xA9"});
    runner.step();
    runner.key(Key::BACKSPACE);  // removes the whole two-byte character
    runner.key(Key::ENTER);
    EXPECT_EQ(submitted, (std::vector<std::string>{"big flower "}));
    // Enter submits the text but neither clears the field nor takes its focus, so the paste lands
    // after \"big flower \".
    runner.key(Key::V, {.ctrl = true});
    EXPECT_EQ(field->text(), "big flower pasted");

    runner.click({800, 600});
    EXPECT_FALSE(field->has_focus());
    EXPECT_FALSE(TextInput::active());
    runner.inject(TextInputEvent{"ignored"});
    runner.step();
    EXPECT_EQ(field->text(), "big flower pasted");
    Clipboard::set_current(nullptr);
}

// An on-screen keyboard composes a word before it types it: the field shows the word while it
// is composed, underlined after the text, and takes it into the text only when it is typed.
TEST_F(ControlsTest, ATextFieldShowsTheWordBeingComposedAndTakesItWhenTyped) {
    auto* field = add<LineEdit>("Search");
    field->set_position({100, 100});
    field->set_size({300, 40});
    std::vector<std::string> changes;
    field->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
    runner.step();
    runner.click({150, 120});
    runner.inject(TextInputEvent{"big "});
    runner.step();
    // Pixels of the field's inside that differ between two frames.
    const auto changed = [](const FrameImage& a, const FrameImage& b) {
        int count = 0;
        for (int y = 100; y < 140; ++y) {
            for (int x = 100; x < 400; ++x) count += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
        }
        return count;
    };
    const FrameImage typed = runner.render();
    runner.inject(TextCompositionEvent{"flow"});
    runner.step();
    const FrameImage composing = runner.render();
    EXPECT_GT(changed(typed, composing), 100) << "the composed word is not shown";
    EXPECT_EQ(field->text(), "big ");
    runner.inject(TextCompositionEvent{"flower"});
    runner.step();
    EXPECT_GT(changed(composing, runner.render()), 20) << "the composition grew unseen";
    // The composition is emptied and the finished word typed before a single frame runs. The word
    // must end up in the text once, with one change announced for it.
    runner.inject(TextCompositionEvent{""});
    runner.inject(TextInputEvent{"flower"});
    runner.step();
    EXPECT_EQ(field->text(), "big flower");
    EXPECT_EQ(changes, (std::vector<std::string>{"big ", "big flower"})) << "composing changes no text";
    // This composition is cut off by a click outside the field. It must vanish without being added
    // to the text, unlike the word that was typed.
    runner.inject(TextCompositionEvent{"x"});
    runner.click({800, 600});
    runner.step();
    EXPECT_EQ(field->composition(), "") << "a composition ends with the focus";
    EXPECT_EQ(field->text(), "big flower");
}

class ScrollListTest : public ControlsTest {
protected:
    void SetUp() override {
        scroll = add<ScrollContainer>("Scroll");
        scroll->set_position({100, 100});
        scroll->set_size({300, 200});
        list = scroll->add_child(std::make_unique<VBoxContainer>("List"));
        // With no gaps, item i covers 40 * i to 40 * i + 40 of the content. Twenty items make 800
        // pixels in a view of 200, so the list scrolls by up to 600, and the tests work out
        // positions from this.
        list->set_separation(0);
        for (int i = 0; i < 20; ++i) append();
        runner.step();
    }
    // Numbers the item by the count of children before it is added, and captures that number by
    // copy for the press handler. The numbers match the positions only while nothing has been
    // removed.
    Button* append() {
        const int i = static_cast<int>(list->children().size());
        auto* item = list->add_child(std::make_unique<Button>("Item" + std::to_string(i), "Item"));
        item->set_custom_minimum_size({0, 40});
        item->pressed.connect([this, i] { pressed.push_back(i); });
        return item;
    }
    ScrollContainer* scroll = nullptr;
    VBoxContainer* list = nullptr;
    std::vector<int> pressed;
};

TEST_F(ScrollListTest, TheWheelScrollsAndOnlyVisibleItemsTakeClicks) {
    EXPECT_DOUBLE_EQ(scroll->max_scroll_vertical(), 600.0);
    runner.click({200, 150}, MouseButton::WHEEL_DOWN);
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 25.0);
    scroll->set_scroll_vertical(1000);
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 600.0);
    runner.step();
    // With the scroll at 600 and the view starting at y = 100, this point lies at 600 + 10 = 610
    // in the content, and 610 / 40 falls in item 15. The click at 90 would be at 590, in item 14,
    // if the view did not clip it.
    runner.click({200, 110});
    EXPECT_EQ(pressed, std::vector<int>{15});
    runner.click({200, 90});  // item 14 lies just above the view, clipped away
    EXPECT_EQ(pressed, std::vector<int>{15});
}

TEST_F(ScrollListTest, AppendingOrRemovingItemsKeepsTheScrollPosition) {
    scroll->set_scroll_vertical(300);
    runner.step();
    const Vec2 item10_on_screen = static_cast<Control*>(list->children()[10].get())->screen_rect().position;
    // Twenty-five items make 1000 pixels, so the furthest scroll grows to 800 while the current
    // 300 stays put.
    for (int i = 0; i < 5; ++i) append();
    runner.step();
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 300.0);
    EXPECT_EQ(static_cast<Control*>(list->children()[10].get())->screen_rect().position, item10_on_screen);
    EXPECT_DOUBLE_EQ(scroll->max_scroll_vertical(), 800.0);

    // Relies on queue_free leaving the children in the list until the next frame; if they left at
    // once, the index would skip every other one. Eight items remain, 320 pixels tall, so the
    // scroll of 300 is clamped to 320 - 200 = 120.
    for (std::size_t i = 8; i < list->children().size(); ++i) list->children()[i]->queue_free();
    runner.step();
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 120.0) << "clamped to the shorter content";
}

TEST_F(ScrollListTest, ATouchDragScrollsWithoutPressingAndATapStillPresses) {
    touch({200, 250}, true);
    drag({200, 245}, {0, -5});
    // The finger ends over the item it started on: 150 + 0 at first and 50 + 100 now both lie at
    // 150 in the content, in item 3. So it is the drag that keeps the item from being pressed. The
    // first 5 pixels count towards the scroll too, which comes to 100.
    drag({200, 150}, {0, -95});
    touch({200, 150}, false);
    EXPECT_TRUE(pressed.empty()) << "the item under the drag was pressed";
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 100.0);

    // With the scroll at 100, y = 130 and 133 lie at 130 and 133 in the content, both in item 3,
    // which covers 120 to 160.
    touch({200, 130}, true);
    drag({200, 133}, {0, 3});  // a small wobble is still a tap
    touch({200, 133}, false);
    EXPECT_EQ(pressed, std::vector<int>{3});
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 100.0);
}

TEST_F(ScrollListTest, TheScrollbarCanBeDragged) {
    // The grabber is 200 * 200 / 800 = 50 tall on a 200 track: 150 pixels of travel for 600 of content.
    runner.press({395, 110});
    // The press at 110 is on the grabber, which covers 100 to 150 while the list is at its top.
    // Moving it 75 of the 150 pixels of travel scrolls half of 600.
    runner.move_pointer({395, 185});
    runner.step();
    runner.release({395, 185});
    EXPECT_DOUBLE_EQ(scroll->scroll_vertical(), 300.0);
    EXPECT_TRUE(pressed.empty());
}

TEST(LabelWrapTest, BreaksBetweenWordsAndBreaksWordsLongerThanTheLine) {
    HeadlessRunner runner;
    const int size = 20;
    // The width is measured and not written as a number, so the expected breaks do not hang on the
    // exact size of the font: exactly the first eight letters of the long word fit.
    const double width = Control::measure_text("abcdefgh", size).x;
    const auto lines = Label::wrap_text("ab cd abcdefghijklmnop e\nnext", width, size);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "ab cd");
    EXPECT_EQ(lines[1], "abcdefgh");
    EXPECT_EQ(lines[2], "ijklmnop");
    EXPECT_EQ(lines[3], "e");
    EXPECT_EQ(lines[4], "next");
    for (const std::string& line : lines) EXPECT_LE(Control::measure_text(line, size).x, width) << line;
    // One pixel is narrower than the letter. Without the rule of at least one character a line,
    // the wrapping could never get past it.
    EXPECT_EQ(Label::wrap_text("x", 1.0, size), std::vector<std::string>{"x"}) << "at least one character a line";
}

// Passes measurements on to the real fonts and adds up how many bytes were measured.
class CountingFonts : public FontBackend {
public:
    // Takes the place of the current backend for as long as it lives, and the destructor puts the
    // real one back. The real one must therefore outlive it and should be the one that was
    // current, and counters must be destroyed in the reverse order of their making.
    explicit CountingFonts(FontBackend& real) : real_(real) { FontBackend::set_current(this); }
    ~CountingFonts() override { FontBackend::set_current(&real_); }
    // Laying out text is passed on without being counted, so the total stands for measuring alone
    // and drawing through this call does not raise it.
    TextLayout layout(std::string_view utf8, int pixel_size) override { return real_.layout(utf8, pixel_size); }
    Vec2 measure(std::string_view utf8, int pixel_size) override {
        measured_bytes += utf8.size();
        return real_.measure(utf8, pixel_size);
    }
    unsigned generation() const override { return real_.generation(); }

    std::size_t measured_bytes = 0;

private:
    FontBackend& real_;
};

TEST(LabelWrapTest, AHugeWordCostsWorkInProportionToTheShownTextAndIsCutWithAnEllipsis) {
    HeadlessRunner runner;
    const int size = 20;
    const double width = Control::measure_text("abcdefgh", size).x;
    for (const std::size_t length : {std::size_t{1500}, std::size_t{300000}}) {
        // Made anew for each length, so the count starts at zero and the real fonts are back
        // before the next round.
        CountingFonts fonts(*FontBackend::current());
        const auto lines = Label::wrap_text(std::string(length, 'w'), width, size);
        const std::size_t shown = std::min(length, Label::MAX_SHOWN_CHARS);
        // Allows 40 measured bytes for each character shown, at most 60000 for the short word.
        // Measuring every longer prefix from the start would take 1500 * 1501 / 2, over a million.
        // It is checked before the loop below, whose own measuring could add to the count.
        EXPECT_LT(fonts.measured_bytes, 40 * shown) << length;
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(Control::measure_text(line, size).x, width) << line;
            joined += line;
        }
        // The pieces are joined with nothing between them, as a word without spaces loses no
        // characters when broken. The ellipsis comes on top of the shown characters and does not
        // replace the last of them.
        EXPECT_EQ(joined, length > Label::MAX_SHOWN_CHARS ? std::string(shown, 'w') + "\u2026" : std::string(length, 'w'));
    }
}

TEST_F(ControlsTest, ALabelShowsAtMostItsCharacterLimitOfAHugeText) {
    auto* label = add<Label>("Title", std::string(10'000'000, 'T'));
    runner.step();
    const std::vector<std::string> lines = label->wrapped_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(Label::MAX_SHOWN_CHARS, 'T') + "\u2026");
    EXPECT_EQ(label->text().size(), 10'000'000u) << "the text itself is kept whole";
}

TEST_F(ControlsTest, AWrappedLabelGrowsDownToFitItsWidth) {
    auto* label = add<Label>("Description", "one two three four five six seven eight nine ten");
    label->set_autowrap(true);
    label->set_custom_minimum_size({120, 0});
    runner.step();
    // Measuring empty text still gives the height of a line, which serves as the unit for the
    // label's height.
    const double line = Control::measure_text("", Control::DEFAULT_FONT_SIZE).y;
    EXPECT_GT(label->wrapped_lines().size(), 2u);
    EXPECT_NEAR(label->size().y, line * static_cast<double>(label->wrapped_lines().size()), 1e-6);
    // Asks for no height at all, but the label keeps the minimum that its text needs. At this
    // width that is one line, so the label must shrink again as well as grow.
    label->set_size({2000, 0});
    EXPECT_EQ(label->wrapped_lines().size(), 1u);
    EXPECT_NEAR(label->size().y, line, 1e-6);
}

}  // namespace
}  // namespace combrite

namespace combrite {
namespace {

// A column that counts how often it lays out its children.
class CountingColumn : public VBoxContainer {
public:
    using VBoxContainer::VBoxContainer;
    int layouts = 0;

protected:
    // Counts the pass and then lets the real column do its work, so the children are placed just
    // as in a plain column.
    void _layout_children() override {
        ++layouts;
        VBoxContainer::_layout_children();
    }
};

TEST_F(ControlsTest, ManyControlsSetUpBeforeTheyAreAddedAreLaidOutInOnePass) {
    auto* column = add<CountingColumn>("Column");
    runner.step();
    // Forgets the layouts from adding the column itself, so that only those caused by the rows are
    // counted.
    column->layouts = 0;
    for (int i = 0; i < 100; ++i) {
        auto row = std::make_unique<Control>("Row" + std::to_string(i));
        row->set_custom_minimum_size({0, 30});  // marks the row for layout while it stands alone
        column->add_child(std::move(row));
    }
    runner.step();
    // A few passes are accepted, but not one for each of the 100 rows. The next line checks that
    // the work was still done: each row takes 30 and the default gap of 4, so the last one starts
    // at 99 * 34 = 3366.
    EXPECT_LE(column->layouts, 3) << "one layout of the whole screen per marked row";
    EXPECT_DOUBLE_EQ(dynamic_cast<Control*>(column->find_child("Row99"))->position().y, 99 * 34.0);
}

}  // namespace
}  // namespace combrite

namespace combrite {
namespace {

// Each post of a list: a column that counts its layouts, holding a label.
struct Post {
    CountingColumn* column;
    Label* label;
};

TEST_F(ControlsTest, AChangeInOnePostLaysOutThatPostAloneAndScrollingLaysOutNone) {
    auto* scroll = add<ScrollContainer>("Scroll");
    scroll->set_position({100, 100});
    scroll->set_size({300, 200});
    auto* list = scroll->add_child(std::make_unique<VBoxContainer>("List"));
    list->set_separation(0);
    std::vector<Post> posts;
    for (int i = 0; i < 30; ++i) {
        auto* column = list->add_child(std::make_unique<CountingColumn>("Post" + std::to_string(i)));
        posts.push_back({column, column->add_child(std::make_unique<Label>("Title", "one line"))});
    }
    runner.step();
    const auto counts_reset = [&] {
        for (Post& p : posts) p.column->layouts = 0;
    };
    // The height of a post with one line, taken before any change, is the unit for the positions
    // below.
    const double line = posts[0].column->size().y;

    counts_reset();
    runner.click({200, 150}, MouseButton::WHEEL_DOWN);
    EXPECT_GT(scroll->scroll_vertical(), 0.0);
    for (const Post& p : posts) EXPECT_EQ(p.column->layouts, 0) << p.column->name() << " laid out by a scroll";

    counts_reset();
    posts[3].label->set_text("two\nlines");
    runner.step();
    // Exactly one layout: none would leave the post at its old height, and a second would be
    // wasted work. The list itself may be laid out again, as it is not counted.
    EXPECT_EQ(posts[3].column->layouts, 1);
    EXPECT_NEAR(posts[3].column->size().y, 2 * line, 1e-6);
    // Three posts of one line and one of two come before it, which makes five lines. The posts
    // that move down keep their size, so moving them must not lay out their insides.
    EXPECT_NEAR(posts[4].column->position().y, 5 * line, 1e-6) << "the posts after it move down";
    for (std::size_t i = 0; i < posts.size(); ++i) {
        if (i != 3) {
            EXPECT_EQ(posts[i].column->layouts, 0) << posts[i].column->name();
        }
    }
}

TEST_F(ControlsTest, AWrappedLabelIsWrappedAgainOnlyWhenItsTextWidthOrFontSizeChanges) {
    CountingFonts fonts(runner.fonts());
    auto* holder = add<Control>("Holder");
    auto* label = holder->add_child(std::make_unique<Label>("Title", "a title long enough to wrap onto a few lines"));
    label->set_autowrap(true);
    label->set_custom_minimum_size({150, 0});
    runner.step();
    const std::vector<std::string> lines = label->wrapped_lines();
    ASSERT_GT(lines.size(), 2u);

    fonts.measured_bytes = 0;
    for (int i = 0; i < 5; ++i) {
        // Moves the parent and not the label, whose text, width and font size stay the same, so
        // the lines it already has must be used again in every frame.
        holder->set_position({10.0 * i, 20.0 * i});  // moved and drawn again, as in a scrolled list
        runner.step();
    }
    EXPECT_EQ(fonts.measured_bytes, 0u);
    EXPECT_EQ(label->wrapped_lines(), lines);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes add up, each starting from the result of the one before, so the larger font is
    // tried on the second text at the width of 400.
    const Change changes[] = {
        {"text", [&] { label->set_text("another title that wraps onto more than a single line"); }},
        {"width", [&] { label->set_custom_minimum_size({400, 0}); }},
        {"font size", [&] { label->add_theme_font_size_override(FontSizeSlot::FONT_SIZE, 30); }},
    };
    for (const Change& change : changes) {
        const std::vector<std::string> before = label->wrapped_lines();
        // Set to zero after the old lines have been read and just before the change, so the count
        // covers only the change and the frame that follows it.
        fonts.measured_bytes = 0;
        change.apply();
        runner.step();
        EXPECT_GT(fonts.measured_bytes, 0u) << change.what;
        EXPECT_NE(label->wrapped_lines(), before) << change.what;
        // No font size is overridden until the last change, so the first two fall back to the
        // default and the last one gives 30.
        const int size = label->get_theme_font_size_override(FontSizeSlot::FONT_SIZE).value_or(Control::DEFAULT_FONT_SIZE);
        // Wrapping the text afresh at the label's present width and size shows that the kept lines
        // are the right ones, and not merely different from the old.
        EXPECT_EQ(label->wrapped_lines(), Label::wrap_text(label->text(), label->size().x, size)) << change.what;
    }
}

}  // namespace
}  // namespace combrite
