// Random levels from the Extra panel: a size and difficulty picked, the level made away from the
// main loop while the menu goes on, its code shown and kept with its records, a friend's code
// played again, and a mistyped code said in words.
#include <gtest/gtest.h>

#include "analysis/RandomLevel.hpp"
#include "HeldWork.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/LevelMaking.hpp"
#include "menu/Main.hpp"
#include "menu/RandomPanel.hpp"
#include "MenuSession.hpp"

namespace combrite {
namespace {

using test::MenuSession;

// Random levels are played with the generator's work held back, so that a test decides when a
// level is ready. RandomSession pairs a MenuSession with a HeldWork: asking for a level queues its
// making, waiting() tells how much is queued, run_all() does it, and a few steps later the play
// screen is up. The tests enter this path by a picked size and difficulty, by a typed code, and by
// a code given to the menu's controller at the start. A code stands for one board, so the level
// played can be compared with RandomLevel::make(code).
struct RandomSession {
    void open_random() {
        s.open_menu();
        s.press(s.at(*s.menu(), {"MenuContainer", "ExtraButton"}));
        s.wait(0.4);
        s.press(s.menu()->extra_panel().random_button());
        s.wait(0.4);
    }
    Control& control(const char* name) { return s.at(*s.menu(), {"RandomPanel", "PanelBackground", "Column", name}); }
    Control& choice(const char* grid, const char* name) {
        return s.at(*s.menu(), {"RandomPanel", "PanelBackground", "Column", grid, name});
    }
    RandomPanel& panel() { return s.menu()->random_panel(); }

    MenuSession s;
    test::HeldWork work;
};

TEST(RandomLevel, APickedLevelIsMadeOffTheLoopThenPlayedAndKeptUnderItsCode) {
    RandomSession r;
    r.open_random();
    EXPECT_EQ(r.s.visible(), std::vector<std::string>{"random"});
    r.s.press(r.choice("Sizes", "QuickSize"));
    r.s.press(r.choice("Difficulties", "Difficulty2"));
    EXPECT_EQ(r.panel().selected_size().columns, 7);
    EXPECT_EQ(r.panel().selected_grade(), LevelGrade::TOGETHERNESS);
    // The dot in front marks the chosen size.
    EXPECT_EQ(dynamic_cast<Button&>(r.choice("Sizes", "QuickSize")).text(), "● Quick");
    EXPECT_FALSE(r.choice("Difficulties", "Difficulty3").is_visible()) << "quick levels come in two difficulties";

    r.s.press(r.control("MakeButton"));
    ASSERT_EQ(r.work.waiting(), 1u) << "the generator runs away from the main loop";
    // Kept before any time passes, while the sign is just the making text, a space and the code.
    const std::string first_sign = r.panel().status_text();
    r.s.wait(0.7);
    EXPECT_NE(r.panel().status_text(), first_sign) << "the sign moves while the level is made";
    EXPECT_TRUE(r.panel().status_text().starts_with(LevelMaking::MAKING_TEXT)) << r.panel().status_text();
    EXPECT_EQ(r.s.play(), nullptr);
    // Skips the making text and the space after it: a text of 6 characters puts the code at index
    // 7. Later signs would not do, as they carry dots behind the code.
    const std::string code = first_sign.substr(std::string(LevelMaking::MAKING_TEXT).size() + 1);

    r.work.run_all();
    // The finished level is taken up on the main loop, so the play screen needs a few steps to
    // replace the menu.
    r.s.step(3);
    ASSERT_NE(r.s.play(), nullptr);
    EXPECT_EQ(r.s.play()->launch().random_code, code);
    EXPECT_EQ(r.s.play()->current_level_data["title"], "Random " + code) << "the code shows with the title";
    std::string error;
    // Size and difficulty are read back out of the code alone, which shows that it carries both
    // picks.
    const auto parsed = RandomLevelCode::parse(code, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->size().columns, 7);
    EXPECT_EQ(parsed->grade(), LevelGrade::TOGETHERNESS);

    r.s.finish_level();
    // Records of random levels are kept under "random:" and the code, apart from the campaign's
    // file names.
    const nlohmann::json record = r.s.save()["records"]["random:" + code];
    EXPECT_EQ(record["fewest_mistakes"], 0) << r.s.save().dump();
    EXPECT_TRUE(r.s.save()["level_progress"].empty()) << "a random level is no campaign level";
    Button& share = r.s.overlay_button("ShareButton");
    ASSERT_TRUE(share.is_visible());
    r.s.press(share);
    // The check stops before the time, which depends on how long the play took.
    EXPECT_TRUE(r.s.clipboard.get_text().starts_with("Combrite random " + code + ": solved in "))
        << r.s.clipboard.get_text();
    EXPECT_TRUE(r.s.clipboard.get_text().ends_with(", no mistakes")) << r.s.clipboard.get_text();

    r.s.press(r.s.overlay_button("MainMenuButton"));
    r.s.step();
    ASSERT_NE(r.s.menu(), nullptr);
    EXPECT_EQ(r.s.visible(), std::vector<std::string>{"random"}) << "back where the level was made";
}

TEST(RandomLevel, AFriendsCodePlaysTheSameBoardAndAMistypedOneSaysWhy) {
    RandomSession r;
    r.open_random();
    r.s.press(r.control("CodeField"));
    // Without the dash this has only six letters and digits, one too few, so it is refused with a
    // reason and no work is queued.
    r.s.send(TextInputEvent{"M3-8F2K"});
    r.s.press(r.control("PlayCodeButton"));
    EXPECT_EQ(r.work.waiting(), 0u);
    EXPECT_NE(r.panel().status_text().find("seven letters and digits"), std::string::npos) << r.panel().status_text();

    const RandomLevelCode code = *RandomLevelCode::make(11, LevelGrade::EXACT, 4242);
    r.s.press(r.control("CodeField"));
    // One backspace for each of the seven characters typed before, the dash included, so that the
    // new code starts in an empty field.
    for (int i = 0; i < 7; ++i) r.s.key(Key::BACKSPACE);
    std::string typed = code.text();
    // Typed in small letters to show that case does not matter. The cast to unsigned char is
    // needed because tolower is undefined for negative values.
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    r.s.send(TextInputEvent{typed});
    // Enter in the field starts the level just as the play button does.
    r.s.key(Key::ENTER);
    ASSERT_EQ(r.work.waiting(), 1u);
    r.work.run_all();
    r.s.step(3);
    ASSERT_NE(r.s.play(), nullptr);
    EXPECT_EQ(r.s.play()->launch().random_code, code.text());
    EXPECT_EQ(r.s.play()->launch().clipboard_content, RandomLevel::make(code));
}

TEST(RandomLevel, ACodeTheMenuOpensOnIsMadeAfterTheFirstFrameWithTheSign) {
    RandomSession r;
    const RandomLevelCode code = *RandomLevelCode::make(13, LevelGrade::PAIRS, 77);
    // The code is handed over before the first frame. The first step then shows the panel, and
    // only the second queues the work, so the player sees the sign before the making begins.
    r.s.runner.root().add_child(std::make_unique<Main>())->controller().play_code(code);
    EXPECT_EQ(r.work.waiting(), 0u) << "nothing is made before a frame is drawn";
    r.s.step();
    EXPECT_EQ(r.s.visible(), std::vector<std::string>{"random"});
    r.s.step();
    ASSERT_EQ(r.work.waiting(), 1u) << "the generator runs away from the main loop";
    EXPECT_EQ(r.panel().status_text(), std::string(LevelMaking::MAKING_TEXT) + " " + code.text());
    r.s.wait(0.7);
    EXPECT_NE(r.panel().status_text().find(code.text() + "."), std::string::npos) << "the sign moves: "
                                                                                     << r.panel().status_text();
    EXPECT_EQ(r.s.play(), nullptr);

    r.work.run_all();
    r.s.step(3);
    ASSERT_NE(r.s.play(), nullptr);
    EXPECT_EQ(r.s.play()->launch().random_code, code.text());
    EXPECT_EQ(r.s.play()->launch().clipboard_content, RandomLevel::make(code));
}

}  // namespace
}  // namespace combrite
