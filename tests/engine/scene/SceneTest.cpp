// Scene behaviour a player meets: release at the end of a frame, connections, the order in which
// input reaches handlers, touch arriving as the pointer, and hit tests through transforms and camera.
#include <gtest/gtest.h>

#include <numbers>

#include "scene/Camera2D.hpp"
#include "scene/CanvasLayer.hpp"
#include "scene/ClickArea.hpp"
#include "scene/InputRouter.hpp"
#include "sdl/HeadlessRunner.hpp"

using namespace combrite;

namespace {

// Runs small node trees in a headless runner, feeds them presses, touches and drags, and checks
// which handlers run, in what order, and which click area lies under a screen point. The tree owns
// the nodes once they are added, so the tests keep plain pointers to them. The order tests let the
// handlers append to a shared log and compare the whole of it. Polygons are laid around the node's
// own origin: square(20) is 40 units wide, and position, rotation and scale then place it.
std::vector<Vec2> square(double half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

TEST(Release, ANodeFreedInItsOwnHandlerLivesUntilTheFrameEnds) {
    HeadlessRunner runner{{400, 300}};
    auto* area = runner.root().add_child(std::make_unique<ClickArea>("area"));
    area->position = {200, 150};
    area->polygon = square(20);
    // Taken while the area lives: the handle can still be asked after the node is gone, when the
    // plain pointer may no longer be used.
    auto handle = area->handle();
    bool alive_after_free = false;
    struct Watcher : Node {
        NodeHandle<Node> watched;
        bool* seen = nullptr;
        void on_process(double) override {
            if (watched) *seen = true;
        }
    };
    auto* watcher = runner.root().add_child(std::make_unique<Watcher>());
    watcher->watched = handle;
    watcher->seen = &alive_after_free;
    area->pressed.connect(*area, [&](MouseButton) { area->queue_free(); });
    // No step() follows, so press itself has to run the frame in which the handler fires, the
    // nodes process and the freed area goes.
    runner.press({200, 150});
    EXPECT_TRUE(alive_after_free);  // process ran after the handler, before the frame's end
    EXPECT_FALSE(handle);
}

TEST(Connections, EndWhenEitherEndIsDestroyed) {
    int calls = 0;
    auto receiver = std::make_unique<Node>("receiver");
    Signal<int> signal;
    Connection c = signal.connect(*receiver, [&](int) { ++calls; });
    signal.emit(1);
    receiver.reset();
    // Nothing may be called here: the callback was tied to the receiver, so the count stays at 1
    // from the first emit.
    signal.emit(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c.connected());

    Node other("other");
    Connection d;
    {
        Signal<> short_lived;
        d = short_lived.connect(other, [&] { ++calls; });
        EXPECT_TRUE(d.connected());
    }
    EXPECT_FALSE(d.connected());
}

struct Recorder : Node {
    using Node::Node;
    // Must be set before the first mouse button event; on_input uses it without a null check.
    std::vector<std::string>* log = nullptr;
    bool consume = false;
    void on_input(InputEvent& e) override {
        if (!e.is<MouseButtonEvent>()) return;
        log->push_back(name());
        if (consume) e.handled = true;
    }
};

class InputOrderTest : public ::testing::Test {
protected:
    InputOrderTest() {
        screen = runner.root().add_child(std::make_unique<Recorder>("screen"));
        screen->log = &log;
        area = screen->add_child(std::make_unique<ClickArea>("area"));
        area->position = {100, 100};
        area->polygon = square(30);
        area->pressed.connect([this](MouseButton) { log.push_back("area"); });
        // The return value decides whether the event goes on: true ends its way here, false lets
        // it through to the click areas.
        runner.tree().service<InputRouter>().set_control_handler([this](InputEvent& e) {
            if (!e.is<MouseButtonEvent>()) return false;
            log.push_back("controls");
            return control_consumes;
        });
    }
    HeadlessRunner runner{{400, 300}};
    std::vector<std::string> log;
    Recorder* screen;
    ClickArea* area;
    bool control_consumes = false;
};

TEST_F(InputOrderTest, ScreenHandlerThenControlsThenClickAreas) {
    runner.press({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"screen", "controls", "area"}));
}

TEST_F(InputOrderTest, AControlThatConsumesThePressKeepsItFromTheArea) {
    control_consumes = true;
    runner.press({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"screen", "controls"}));
}

TEST_F(InputOrderTest, AScreenHandlerThatMarksTheEventHandledStopsIt) {
    screen->consume = true;
    runner.press({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"screen"}));
}

TEST_F(InputOrderTest, ReleasesAndPressesOutsideTheAreaDoNotReachIt) {
    // The area covers 70 to 130 on both axes, so this press misses it, and the release below lands
    // inside but is no press. Both log screen and controls only.
    runner.press({200, 200});
    runner.release({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"screen", "controls", "screen", "controls"}));
}

TEST(Touch, TheFirstFingerAlsoArrivesAsTheLeftButtonAndMovesThePointer) {
    HeadlessRunner runner{{400, 300}};
    struct Events : Node {
        std::vector<std::string> seen;
        void on_input(InputEvent& e) override {
            if (auto* b = e.get<MouseButtonEvent>()) seen.push_back(b->pressed ? "left down" : "left up");
            if (e.is<MouseMotionEvent>()) seen.push_back("motion");
            if (auto* t = e.get<TouchEvent>()) seen.push_back("touch " + std::to_string(t->index));
            if (auto* d = e.get<DragEvent>()) seen.push_back("drag " + std::to_string(d->index));
        }
    };
    auto* events = runner.root().add_child(std::make_unique<Events>());
    auto* area = runner.root().add_child(std::make_unique<ClickArea>());
    area->position = {50, 50};
    area->polygon = square(10);
    std::vector<MouseButton> presses;
    area->pressed.connect([&](MouseButton b) { presses.push_back(b); });

    runner.inject(TouchEvent{0, true, {50, 50}});
    runner.inject(TouchEvent{1, true, {300, 200}});
    // The third field is the movement: from (50, 50) to (60, 70) is (10, 20).
    runner.inject(DragEvent{0, {60, 70}, {10, 20}});
    runner.inject(DragEvent{1, {310, 210}, {10, 10}});
    runner.inject(TouchEvent{0, false, {60, 70}});
    runner.step();
    // The mouse form of the first finger comes before its touch form. Lifting it logs "touch 0"
    // again, as that text leaves out pressed; finger 1 has no mouse form at all.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"left down", "touch 0", "touch 1", "motion", "drag 0", "drag 1",
                                                      "left up", "touch 0"}));
    EXPECT_EQ(presses, std::vector<MouseButton>{MouseButton::LEFT});
    EXPECT_EQ(runner.viewport().pointer_position(), (Vec2{60, 70}));  // the second finger left it alone
}

TEST(HitTest, RotatedScaledNodeUnderAZoomedCamera) {
    HeadlessRunner runner{{800, 600}};
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>());
    // The camera's position shows at the middle of the 800 x 600 viewport, (400, 300), and the
    // parent sits on the same spot, so its origin is there too.
    camera->position = {100, 50};
    camera->zoom = {2, 2};
    camera->make_current();
    auto* parent = runner.root().add_child(std::make_unique<Node2D>());
    parent->position = {100, 50};
    parent->rotation = std::numbers::pi / 4;  // 45 degrees clockwise on screen
    auto* area = parent->add_child(std::make_unique<ClickArea>());
    // Scaling acts along the area's own axes, before the parent turns it.
    area->scale = {2, 1};
    area->polygon = {{-10, -5}, {10, -5}, {10, 5}, {-10, 5}};  // 40 x 10 world units after scaling
    // On screen: 80 x 20 pixels, its long axis running from upper left to lower right.
    const Vec2 centre{400, 300};
    // Unit vectors along the long and the short axis as seen on screen, where y grows downwards.
    // The half sizes are 40 and 10 pixels, so 37 and 8 fall inside, 43 and 12 outside.
    const Vec2 along = Vec2{1, 1} / std::sqrt(2.0), across = Vec2{-1, 1} / std::sqrt(2.0);
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {centre, true},
        {centre + along * 37, true},
        {centre - along * 37, true},
        {centre + along * 43, false},
        {centre + across * 8, true},
        {centre - across * 12, false},
        {centre + Vec2{35, 0}, false},  // along the unrotated axis it is outside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InputRouter::click_area_at(runner.tree(), c.point) == area, c.inside)
            << c.point.x << ", " << c.point.y;
    }
    // 80 pixels are 40 units at zoom 2, about 28.28 on each axis, so the point is near (128.28,
    // 78.28).
    const Vec2 world = runner.viewport().screen_to_world(centre + along * 80);
    EXPECT_NEAR(world.x, parent->position.x + along.x * 40, 1e-9);  // 80 screen pixels at zoom 2
    EXPECT_NEAR(world.y, parent->position.y + along.y * 40, 1e-9);
}

TEST(HitTest, TheTopmostAreaTakesThePressAndScreenLayersIgnoreTheCamera) {
    HeadlessRunner runner{{400, 300}};
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>());
    camera->zoom = {3, 3};
    camera->make_current();
    auto* world = runner.root().add_child(std::make_unique<ClickArea>("world"));
    world->polygon = square(100);
    auto* layer = runner.root().add_child(std::make_unique<CanvasLayer>("ui"));
    auto* button = layer->add_child(std::make_unique<ClickArea>("button"));
    // Screen pixels, since the layer ignores the camera: the button covers 190 to 210 by 140 to
    // 160. With the zoom applied it would land far outside the viewport.
    button->position = {200, 150};
    button->polygon = square(10);
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), {200, 150}), button);
    // 30 pixels right of the button's centre is past its edge at 210, but only 10 world units from
    // the middle at zoom 3, well within the world area.
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), {230, 150}), world);
    layer->visible = false;
    // Hiding the layer takes its children out of the hit test as well.
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), {200, 150}), world);
}

TEST(HitTest, AnAreaTakenOutOfTheTreeTakesNoPressAndOnePutBackDoes) {
    HeadlessRunner runner{{400, 300}};
    auto* below = runner.root().add_child(std::make_unique<ClickArea>("below"));
    below->polygon = square(100);
    auto* above = runner.root().add_child(std::make_unique<ClickArea>("above"));
    above->polygon = square(100);
    const Vec2 centre = runner.viewport().world_to_screen().apply({0, 0});
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), centre), above) << "later in the tree wins among equals";
    // remove_child hands back ownership; holding it keeps above valid, so the same node can be put
    // back.
    std::unique_ptr<Node> taken = runner.root().remove_child(above);
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), centre), below);
    runner.root().add_child(std::move(taken));
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), centre), above);
    below->queue_free();
    runner.step();
    above->queue_free();
    runner.step();
    EXPECT_EQ(InputRouter::click_area_at(runner.tree(), centre), nullptr);
}

TEST(HitTest, WheelStepsAndOtherButtonsReachTheArea) {
    HeadlessRunner runner{{400, 300}};
    auto* area = runner.root().add_child(std::make_unique<ClickArea>());
    area->position = {100, 100};
    area->polygon = square(20);
    std::vector<MouseButton> got;
    area->pressed.connect([&](MouseButton b) { got.push_back(b); });
    for (auto b : {MouseButton::RIGHT, MouseButton::MIDDLE, MouseButton::WHEEL_UP, MouseButton::WHEEL_DOWN}) {
        // Inside the area's 80 to 120. Each click must add exactly one entry, wheel steps
        // included.
        runner.click({105, 95}, b);
    }
    EXPECT_EQ(got, (std::vector<MouseButton>{MouseButton::RIGHT, MouseButton::MIDDLE, MouseButton::WHEEL_UP,
                                             MouseButton::WHEEL_DOWN}));
}

}  // namespace
