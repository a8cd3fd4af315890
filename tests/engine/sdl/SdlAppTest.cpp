// The platform edge: SDL events as the engine sees them, the screen and its flags, random numbers,
// and the game program's headless screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "loop/LoopState.hpp"
#include "math/Random.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "sdl/SdlApp.hpp"
#include "sdl/SdlInput.hpp"

using namespace combrite;

namespace {

// Checks how SDL events turn into the engine's input events, how the screen, the random numbers
// and the main loop behave, and what the built combrite program does when started from a shell.
// The input tests fill in SDL events by hand and pass them to translate, which appends its results
// to a vector. The program tests judge a run by its exit status, its output and the PNG it leaves:
// 0 is success, 1 a picture that could not be written, 2 bad options and 3 a level that could not
// be read.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.clicks = 1;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The default touch
// id stands for a real touch device, as opposed to SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInput, MouseEventsMadeUpFromTouchesAreDroppedAndRealOnesScaledToPixels) {
    SdlInput input;
    std::vector<InputEvent> out;
    // SDL marks a mouse event it made up from a touch with this id. Letting it through would
    // report the same touch twice, since the finger event arrives too.
    input.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID), 2.0, {800, 600}, out);
    EXPECT_TRUE(out.empty());
    input.translate(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), 2.0, {800, 600}, out);
    ASSERT_EQ(out.size(), 1u);
    const auto* b = out[0].get<MouseButtonEvent>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->button, MouseButton::RIGHT);
    // Window coordinates times the scale of 2: (10, 20) becomes (20, 40).
    EXPECT_EQ(b->position, (Vec2{20, 40}));
    EXPECT_TRUE(b->pressed);
}

TEST(SdlInput, FingersGetTheSmallestFreeIndexAndTouchesMadeUpFromTheMouseAreDropped) {
    SdlInput input;
    std::vector<InputEvent> out;
    const Vec2 screen{1000, 500};
    input.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), 1, screen, out);
    EXPECT_TRUE(out.empty());
    // Finger ids can be any number, so the engine hands out its own small indices: 501 gets 0 and
    // 502 gets 1. The position is the fraction times the screen: 0.1 of 1000 and 0.2 of 500 are
    // both 100.
    input.translate(finger(SDL_FINGERDOWN, 501, 0.1f, 0.2f), 1, screen, out);
    input.translate(finger(SDL_FINGERDOWN, 502, 0.3f, 0.4f), 1, screen, out);
    // The release still carries index 0; only afterwards is the index free for the next finger.
    input.translate(finger(SDL_FINGERUP, 501, 0.1f, 0.2f), 1, screen, out);
    input.translate(finger(SDL_FINGERDOWN, 503, 0.6f, 0.6f), 1, screen, out);  // takes the freed 0
    // Finger 502 keeps index 1 for as long as it is down, whatever the others do.
    input.translate(finger(SDL_FINGERMOTION, 502, 0.35f, 0.4f), 1, screen, out);
    ASSERT_EQ(out.size(), 5u);
    const int expected_index[] = {0, 1, 0, 0};
    // Stops before out[4], which is a drag and holds no TouchEvent.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i].get<TouchEvent>()->index, expected_index[i]) << i;
    EXPECT_FALSE(out[2].get<TouchEvent>()->pressed);
    EXPECT_NEAR(out[0].get<TouchEvent>()->position.x, 100, 1e-3);
    EXPECT_NEAR(out[0].get<TouchEvent>()->position.y, 100, 1e-3);
    const auto* drag = out[4].get<DragEvent>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->index, 1);
    EXPECT_NEAR(drag->position.x, 350, 1e-3);
}

TEST(SdlInput, KeysCarryModifiersAndRepeatAndTheBackKeyIsABackRequest) {
    SdlInput input;
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_z;
    e.key.keysym.mod = KMOD_LCTRL;
    e.key.repeat = 1;
    input.translate(e, 1, {}, out);
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.repeat = 0;
    // The same event is changed and sent again, so fields that are not overwritten, such as the
    // modifier, carry over from the step before.
    input.translate(e, 1, {}, out);
    e.key.keysym.sym = SDLK_KP_ENTER;
    e.type = SDL_KEYUP;
    input.translate(e, 1, {}, out);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Negative y is a turn towards the user. Two steps in one SDL event come out as two WHEEL_DOWN
    // presses, so five SDL events make the six results below.
    wheel.wheel.y = -2;
    input.translate(wheel, 1, {}, out);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.translate(quit, 1, {}, out);
    ASSERT_EQ(out.size(), 6u);
    const auto* z = out[0].get<KeyEvent>();
    ASSERT_TRUE(z);
    EXPECT_EQ(z->key, Key::Z);
    EXPECT_TRUE(z->modifiers.ctrl);
    EXPECT_FALSE(z->modifiers.shift);
    EXPECT_TRUE(z->echo);
    EXPECT_TRUE(out[1].is<BackRequestEvent>());
    EXPECT_EQ(out[2].get<KeyEvent>()->key, Key::KP_ENTER);
    EXPECT_FALSE(out[2].get<KeyEvent>()->pressed);
    EXPECT_EQ(out[3].get<MouseButtonEvent>()->button, MouseButton::WHEEL_DOWN);
    EXPECT_EQ(out[4].get<MouseButtonEvent>()->button, MouseButton::WHEEL_DOWN);  // one per step
    EXPECT_TRUE(out[5].is<QuitRequestEvent>());
}

TEST(ScreenTest, AnnouncesRealSizeChangesAndKeepsFeatureFlags) {
    Screen screen;
    std::vector<Vec2> sizes;
    screen.size_changed.connect([&](Vec2 s) { sizes.push_back(s); });
    // This first call is expected to announce nothing: 1280 x 720 counts as the size the screen
    // already has. Of the two equal calls that follow, only the first is a change.
    screen.set_size({1280, 720});
    screen.set_size({720, 1280});
    screen.set_size({720, 1280});
    EXPECT_EQ(sizes, std::vector<Vec2>{(Vec2{720, 1280})});
    EXPECT_FALSE(screen.has_feature("mobile"));
    screen.set_feature("mobile", true);
    screen.set_feature("web_android", true);
    screen.set_feature("web_android", false);
    EXPECT_TRUE(screen.has_feature("mobile"));
    EXPECT_FALSE(screen.has_feature("web_android"));
    // A flag that was never set reads as false, the same as one that was switched off.
    EXPECT_FALSE(screen.has_feature("web_ios"));
}

TEST(RandomTest, SeededGeneratorsRepeatAndStayInRange) {
    Random a(42), b(42);
    // Both generators must be drawn from in the same order, one integer and one fraction per
    // round; an extra draw from either would put them out of step.
    for (int i = 0; i < 200; ++i) {
        const int n = a.randi_range(3, 5);
        EXPECT_EQ(n, b.randi_range(3, 5));
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 5);
        const double f = a.randf();
        EXPECT_EQ(f, b.randf());
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
    }
    // With the bounds the wrong way round the first one is returned.
    EXPECT_EQ(a.randi_range(7, 2), 7);
}

TEST(Quit, AQuitRequestEndsTheLoopUnlessAHandlerKeepsItOpen) {
    HeadlessRunner runner{{320, 200}};
    struct Keeper : Node {
        bool keep = true;
        void on_input(InputEvent& e) override {
            // Marking the request as handled is what keeps the loop running. The tree stays usable
            // after that, so the second request can be let through.
            if (keep && e.is<QuitRequestEvent>()) e.handled = true;
        }
    };
    auto* keeper = runner.root().add_child(std::make_unique<Keeper>());
    runner.inject(QuitRequestEvent{});
    runner.step();
    EXPECT_FALSE(runner.loop().quit_requested());
    keeper->keep = false;
    runner.inject(QuitRequestEvent{});
    runner.step();
    EXPECT_TRUE(runner.loop().quit_requested());
}

TEST(Window, TheGameLoopRunsFramesUntilTheWindowIsClosed) {
    SdlApp app({320, 200});
    ASSERT_TRUE(app.ok());
    EXPECT_EQ(app.tree().service<Screen>().size(), (Vec2{320, 200}));
    struct Closer : Node {
        int frames = 0;
        void on_process(double) override {
            tree()->service<LoopState>().request_frame();  // else the loop sleeps until an event
            // Compared with == so that the quit event is pushed once, however many frames still
            // follow.
            if (++frames == 3) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        }
    };
    auto* closer = app.tree().root().add_child(std::make_unique<Closer>());
    EXPECT_EQ(app.run(), 0);
    // The quit event is pushed while the third frame is processing, and the loop still has to
    // process at least one more before it ends.
    EXPECT_GE(closer->frames, 4);
}

// Runs the game program; returns its exit status.
int run_game(const std::string& args) {
    const std::string command = std::string(COMBRITE_BIN_DIR) + "/combrite " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // -1 stands for a command that did not exit normally; no real exit status can equal it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameProgram, ScreenshotWritesAPngOfTheAskedSize) {
    const auto path = std::filesystem::temp_directory_path() / "combrite_test_shot.png";
    // A picture left by an earlier run would otherwise pass for this one's.
    std::filesystem::remove(path);
    ASSERT_EQ(run_game("--size 320x240 --screenshot " + path.string() + " --after 0.2"), 0);
    std::ifstream png(path, std::ios::binary);
    ASSERT_TRUE(png);
    // A PNG starts with an 8 byte signature, then the IHDR chunk's length and type at 8 and 12,
    // its width at 16 and its height at 20, so 24 bytes are enough. The zeros make a short file
    // fail the checks below.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
    // PNG numbers have their highest byte first: 320 is stored as 0, 0, 1, 64, which gives 256 +
    // 64.
    const auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    EXPECT_EQ(be32(16), 320);  // width and height from the IHDR chunk
    EXPECT_EQ(be32(20), 240);
    std::filesystem::remove(path);
}

TEST(GameProgram, EditorModeOpensOnAGivenLevelOrTheDefaultOneAndTakesScreenshots) {
    const auto path = std::filesystem::temp_directory_path() / "combrite_test_editor.png";
    const std::string level = std::string(COMBRITE_SOURCE_DIR) + "/levels/test_revealed.combrite";
    for (const std::string& args : {"--editor " + level, std::string("--editor")}) {
        // Removed in each round, so the second picture cannot be the first one still lying there.
        std::filesystem::remove(path);
        EXPECT_EQ(run_game(args + " --size 320x240 --screenshot " + path.string() + " --after 0.1"), 0) << args;
        EXPECT_TRUE(std::filesystem::exists(path)) << args;
    }
    std::filesystem::remove(path);
}

TEST(GameProgram, RejectsBadOptionsWithoutWritingAnything) {
    const auto path = std::filesystem::temp_directory_path() / "combrite_test_bad.png";
    // A size without a height, a delay that is no number, an unknown option and a width of zero.
    // Each text ends in --screenshot so that the path can be added to it.
    for (const std::string args : {"--size 12 --screenshot ", "--after soon --screenshot ", "--bogus --screenshot ",
                                   "--size 0x100 --screenshot "}) {
        EXPECT_EQ(run_game(args + path.string()), 2) << args;
        EXPECT_FALSE(std::filesystem::exists(path)) << args;
    }
    // The options are fine here and only the writing fails, hence 1 and not 2.
    EXPECT_EQ(run_game("--screenshot /nonexistent-folder/x.png --after 0"), 1);
}

}  // namespace

namespace {

// Runs the game program; its exit status and everything it printed.
std::pair<int, std::string> run_game_output(const std::string& args) {
    // The process id keeps test programs that run at the same time from writing to each other's
    // log.
    const auto log = std::filesystem::temp_directory_path() / ("combrite_test_out_" + std::to_string(::getpid()));
    const std::string command = std::string(COMBRITE_BIN_DIR) + "/combrite " + args + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // Read in full before the file is removed; the caller gets normal output and errors in one
    // text, as 2>&1 sends both to the log.
    std::ifstream in(log);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(log);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameProgram, EveryMenuStateCanBePicturedAndEachLooksItsOwn) {
    std::map<std::string, std::string> shots;
    for (const char* state : {"main", "campaign", "extra", "vault", "vault_stats", "settings"}) {
        const auto path = std::filesystem::temp_directory_path() / (std::string("combrite_menu_") + state + std::to_string(::getpid()) + ".png");
        const auto [status, out] =
            run_game_output("--size 480x320 --menu " + std::string(state) + " --screenshot " + path.string() + " --after 0.1");
        ASSERT_EQ(status, 0) << state << "\n" << out;
        shots[state] = read_file(path);
        EXPECT_FALSE(shots[state].empty()) << state;
        std::filesystem::remove(path);
    }
    for (const auto& [a, png_a] : shots) {
        for (const auto& [b, png_b] : shots) {
            // Takes each pair once and skips a state paired with itself: six states make 15
            // comparisons. The files are compared byte by byte.
            if (a < b) {
                EXPECT_NE(png_a, png_b) << a << " and " << b << " look the same";
            }
        }
    }
    const auto [status, out] = run_game_output("--menu nowhere --screenshot /tmp/never.png");
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("--menu wants one of"), std::string::npos) << out;
}

TEST(GameProgram, TracesOfTheScalerAndTheLineMarkersAreLeftToVerbose) {
    const std::string pid = std::to_string(::getpid());
    const auto level = std::filesystem::temp_directory_path() / ("combrite_test_quiet" + pid + ".combrite");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // program opens it. A grid place takes two characters: the |+ marker is at (0, 0), with x. two
    // rows and o. four rows below it, the 2 members of its column.
    std::ofstream(level) << "Combrite level v1\nQuiet\nTester\n\n\n|+\n\nx.\n\no.\n";
    const auto shot = std::filesystem::temp_directory_path() / ("combrite_test_quiet" + pid + ".png");
    const std::string args = level.string() + " --size 320x240 --screenshot " + shot.string() + " --after 0.1";
    const auto [status, out] = run_game_output(args);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("UIScaler: "), std::string::npos) << out;
    EXPECT_EQ(out.find("Column at "), std::string::npos) << out;
    // The same arguments with --verbose must print both traces; without this, the checks above
    // would also pass if the texts had merely been reworded.
    const auto [verbose_status, verbose] = run_game_output("--verbose " + args);
    EXPECT_EQ(verbose_status, 0);
    EXPECT_NE(verbose.find("UIScaler: viewport 320x240"), std::string::npos) << verbose;
    EXPECT_NE(verbose.find("Column at (0, 0) angle 0: 2 members"), std::string::npos) << verbose;
    std::filesystem::remove(shot);
    std::filesystem::remove(level);
}

TEST(GameProgram, ALevelFileOpensOnThePlayScreen) {
    const std::string pid = std::to_string(::getpid());  // test runs of other builds share the folder
    const auto level = std::filesystem::temp_directory_path() / ("combrite_test_level" + pid + ".combrite");
    // Six lines, as the parser's message below counts them: three of header, two empty and one of
    // cells. The final line break does not start a seventh.
    std::ofstream(level) << "Combrite level v1\nFrom A File\nTester\n\n\nX+..x.\n";
    const auto shot = std::filesystem::temp_directory_path() / ("combrite_test_level" + pid + ".png");
    const auto [status, out] = run_game_output(level.string() + " --size 320x240 --screenshot " + shot.string() + " --after 0.1");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Parsing level: 6 lines, first line 'Combrite level v1'"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
    std::filesystem::remove(level);

    for (const std::string args : {"/nonexistent/level.combrite", "--editor /nonexistent/level.combrite"}) {
        const auto [missing, why] = run_game_output(args + " --screenshot " + shot.string());
        EXPECT_EQ(missing, 3) << args;  // an input that cannot be read
        EXPECT_NE(why.find("combrite: cannot read /nonexistent/level.combrite: No such file or directory"),
                  std::string::npos) << why;
        EXPECT_FALSE(std::filesystem::exists(shot)) << "no window for a file that is not there";
    }
    EXPECT_EQ(run_game_output("a.combrite b.combrite").first, 2) << "one level file at most";

    // A file that opens but is no level: the reason on the console, the dialog in the picture, 3.
    std::ofstream(level) << "Combrite level 2\nFrom A File\nTester\n\n\nX+..x.\n";
    // Both the play screen and the editor must refuse the file, yet still take the picture.
    for (const std::string& args : {level.string(), "--editor " + level.string()}) {
        const auto [broken, why] = run_game_output(args + " --size 320x240 --screenshot " + shot.string() + " --after 0.1");
        EXPECT_EQ(broken, 3) << args << "\n" << why;
        EXPECT_NE(why.find("combrite: cannot read " + level.string() +
                           ": Unsupported level format: 'Combrite level 2' (expected 'Combrite level v1')"),
                  std::string::npos) << why;
        EXPECT_TRUE(std::filesystem::exists(shot)) << args;
        std::filesystem::remove(shot);
    }
    std::filesystem::remove(level);
    // A level file and --menu exclude each other, which counts as bad options.
    EXPECT_EQ(run_game_output("a.combrite --menu main").first, 2);
}

}  // namespace
