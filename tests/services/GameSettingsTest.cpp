// Settings read from and written to the save document, as a program start and the settings
// panels meet them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/LogCapture.hpp"
#include "presentation/AppTheme.hpp"
#include "services/GameSettings.hpp"
#include "UserFolder.hpp"

namespace combrite {
namespace {

// Builds GameSettings on a save document placed in a folder of the test's own and reads the
// document back from disk, so the checks see what was written and not just what is in memory. A
// document has to be saved before GameSettings is built, since the constructor is what loads it.
class GameSettingsTest : public testing::Test {
protected:
    // Replaces the whole document, unlike the setters of GameSettings, which keep the members they
    // do not know.
    void save(const nlohmann::json& document) const { user.write("save_data.json", document.dump()); }
    nlohmann::json saved() const { return user.read_json("save_data.json"); }

    UserFolder user;
    AppTheme theme;
};

TEST_F(GameSettingsTest, MissingDocumentGivesDefaultsAndWritesNothing) {
    GameSettings settings(theme);
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.8);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, 0.8);
    EXPECT_EQ(settings.theme, ThemeMode::LIGHT);
    EXPECT_EQ(theme.current_theme, ThemeMode::LIGHT);
    // Loading alone must not create the file; the first setter does that.
    EXPECT_FALSE(user.exists("save_data.json"));
}

TEST_F(GameSettingsTest, LegacySwitchesAreReadOnlyWithoutVolumesAndNeverRemoved) {
    // An old switch that is off becomes volume 0, and one that is on becomes the default 0.8.
    save({{"music_enabled", false}, {"sfx_enabled", true}});
    GameSettings settings(theme);
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.0);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, 0.8);

    settings.set_sfx_volume(0.5);
    const nlohmann::json after = saved();
    // Changing the effects volume also stored the music volume worked out from the old switch.
    // From then on the stored volume decides, and the old switch is left in the document unread.
    EXPECT_EQ(after["music_volume"], 0.0);
    EXPECT_EQ(after["sfx_volume"], 0.5);
    EXPECT_EQ(after["music_enabled"], false);
    EXPECT_EQ(after["sfx_enabled"], true);
}

TEST_F(GameSettingsTest, AutoCountAndReduceMotionAreSettingsReadAtStartAndSavedWithTheOthers) {
    // Pointers to members let one loop run the same checks on both switches: field reads the value
    // and set calls the setter, each applied to the settings object of that round.
    const struct {
        const char* member;
        bool GameSettings::*field;
        void (GameSettings::*set)(bool);
    } switches[] = {
        {"auto_count", &GameSettings::auto_count, &GameSettings::set_auto_count},
        {"reduce_motion", &GameSettings::reduce_motion, &GameSettings::set_reduce_motion},
    };
    for (const auto& sw : switches) {
        SCOPED_TRACE(sw.member);
        const struct {
            nlohmann::json stored;
            bool expected;
        } cases[] = {
            {nlohmann::json::object(), false},
            {{{sw.member, true}}, true},
            {{{sw.member, "yes"}}, false},  // not a boolean: the default
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.stored.dump());
            save(c.stored);
            GameSettings settings(theme);
            EXPECT_EQ(settings.*sw.field, c.expected);
        }
        // Progress lies in the same document, so the checks below also show that a settings save
        // leaves it alone.
        save({{"level_progress", {{"tutorial1.combrite", true}}}});
        GameSettings settings(theme);
        (settings.*sw.set)(true);
        EXPECT_EQ(saved()[sw.member], true);
        settings.set_theme(ThemeMode::DARK);
        EXPECT_EQ(saved()[sw.member], true) << "every settings save writes it";
        EXPECT_EQ(saved()["level_progress"]["tutorial1.combrite"], true);
    }
}

TEST_F(GameSettingsTest, StoredVolumeWinsOverLegacySwitch) {
    save({{"music_volume", 0.3}, {"music_enabled", true}, {"sfx_volume", 0.6}, {"sfx_enabled", false}});
    GameSettings settings(theme);
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.3);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, 0.6);
}

TEST_F(GameSettingsTest, LoadedVolumesAreNotClampedUntilASetterRuns) {
    save({{"music_volume", 1.5}, {"sfx_volume", -0.5}});
    GameSettings settings(theme);
    EXPECT_DOUBLE_EQ(settings.music_volume, 1.5);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, -0.5);
    // A volume of zero or below has no logarithm, so it gives the floor of -80 dB.
    EXPECT_DOUBLE_EQ(settings.get_sfx_volume_db(), -80.0);

    settings.set_music_volume(1.5);
    EXPECT_DOUBLE_EQ(settings.music_volume, 1.0);
    // A setter clamps its own value alone. The out-of-range effects volume goes back into the
    // document just as it was loaded.
    EXPECT_EQ(saved()["sfx_volume"], -0.5);
}

TEST_F(GameSettingsTest, SettersClampToTheUnitRange) {
    GameSettings settings(theme);
    settings.set_music_volume(1.7);
    EXPECT_DOUBLE_EQ(settings.music_volume, 1.0);
    settings.set_music_volume(-0.2);
    EXPECT_DOUBLE_EQ(settings.music_volume, 0.0);
    settings.set_sfx_volume(3.0);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, 1.0);
    settings.set_sfx_volume(-1.0);
    EXPECT_DOUBLE_EQ(settings.sfx_volume, 0.0);
    EXPECT_EQ(saved()["music_volume"], 0.0);
    EXPECT_EQ(saved()["sfx_volume"], 0.0);
}

TEST_F(GameSettingsTest, EffectLevelInDecibels) {
    GameSettings settings(theme);
    const struct {
        double volume;
        double db;
    } cases[] = {{1.0, 0.0}, {0.5, -6.0206}, {0.1, -20.0}, {0.0, -80.0}, {-0.3, -80.0}};
    for (const auto& c : cases) {
        // Written straight to the field, since the setter would clamp -0.3 to 0 and that case
        // would not be reached.
        settings.sfx_volume = c.volume;
        // The level is 20 * log10(volume): 0.1 gives -20 and 1.0 gives 0.
        EXPECT_NEAR(settings.get_sfx_volume_db(), c.db, 1e-4) << c.volume;
    }
}

TEST_F(GameSettingsTest, StoredDarkThemeReachesTheThemeServiceAtStart) {
    save({{"theme", 0}});
    int announced = 0;
    // Connected before GameSettings is built, because the announcement comes from inside its
    // constructor.
    theme.theme_changed.connect([&](ThemeMode) { ++announced; });
    GameSettings settings(theme);
    EXPECT_EQ(settings.theme, ThemeMode::DARK);
    EXPECT_EQ(theme.current_theme, ThemeMode::DARK);
    // The theme service starts as LIGHT, so loading DARK is a real change and is announced once.
    EXPECT_EQ(announced, 1);  // no screen exists yet; only this test listens
}

TEST_F(GameSettingsTest, ThemeToggleAnnouncesAndSaves) {
    GameSettings settings(theme);
    int announced = 0;
    theme.theme_changed.connect([&](ThemeMode) { ++announced; });
    settings.set_theme(ThemeMode::DARK);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(saved()["theme"], 0);
    settings.set_theme(ThemeMode::DARK);
    // Setting the theme that is already in force announces nothing, so listeners are not made to
    // restyle for no change.
    EXPECT_EQ(announced, 1);
}

TEST_F(GameSettingsTest, SettingsSaveLogsItsValues) {
    GameSettings settings(theme);
    LogCapture log;
    settings.set_music_volume(0.5);
    EXPECT_TRUE(log.contains("Settings saved: music=0.5 sfx=0.8 theme=1")) << testing::PrintToString(log.lines());
    settings.set_theme(ThemeMode::DARK);
    EXPECT_TRUE(log.contains("Settings saved: music=0.5 sfx=0.8 theme=0"));
    // The exact text holds because nlohmann::json keeps object members sorted by name and dump()
    // without an indent adds no spaces. A new setting changes this line.
    EXPECT_EQ(user.read("save_data.json"),
              R"({"auto_count":false,"music_volume":0.5,"reduce_motion":false,"sfx_volume":0.8,"theme":0})");
}

// One document is shared with progress, packs and menu state, and may hold members from elsewhere
// that this code has no name for. A settings save must therefore change its own members inside the
// existing document and not write a fresh one.
TEST_F(GameSettingsTest, UnknownMembersSurviveEverySettingsSave) {
    const nlohmann::json unknown = {{"level_progress", {{"tutorial1.combrite", true}, {"", true}}},
                                    {"vault_progress", {{"res://vault/medium_11_1000/a.combrite", "skipped"}}},
                                    {"last_menu_state", "vault"},
                                    {"current_level_pack", {"Combrite level v1\n..."}},
                                    {"current_pack_index", 2},
                                    {"current_vault_folder", "vault/medium_11_1000"},
                                    {"future_member", {{"nested", {1, 2, 3}}}},
                                    {"music_enabled", true}};
    save(unknown);
    GameSettings settings(theme);
    // The writers run one after another on the same object, so the last check also covers what
    // three saves in a row leave behind.
    const std::function<void()> writers[] = {[&] { settings.set_music_volume(0.4); },
                                             [&] { settings.set_sfx_volume(0.2); },
                                             [&] { settings.set_theme(ThemeMode::DARK); }};
    for (const auto& writer : writers) {
        writer();
        const nlohmann::json after = saved();
        for (const auto& [name, value] : unknown.items()) EXPECT_EQ(after[name], value) << name;
    }
}

// Blocks the save in two ways. A plain file used as the user folder makes the path run through
// something that is not a directory; a folder named save_data.json cannot be opened for writing.
// In both the new value must stay in memory, the error must carry the system's reason, and the
// next save that works must write the value too.
TEST_F(GameSettingsTest, AFailedSaveSaysWhyKeepsTheValuesAndIsRetriedAtTheNextWrite) {
    struct Case {
        const char* blocker;  // a file where the user folder should be, or a folder where the file should be
        const char* reason;
    };
    for (const Case& c : {Case{"blocker", "Not a directory"}, Case{"save_data.json", "Is a directory"}}) {
        const UserFolder folder;
        // The two cases need different set-ups: the first moves the user root onto a file, the
        // second leaves the root and puts a folder in the way.
        if (std::string(c.blocker) == "blocker") {
            folder.write("blocker", "");
            ResourcePaths::set_user_root(folder.file("blocker"));
        } else {
            std::filesystem::create_directory(folder.file(c.blocker));
        }
        // Built while the document cannot be read, so it starts from the defaults; that is why 0.8
        // and the light theme appear below.
        GameSettings settings(theme);
        LogCapture log;
        settings.set_music_volume(0.25);
        EXPECT_DOUBLE_EQ(settings.music_volume, 0.25);
        EXPECT_EQ(log.errors().back(), std::string("ERROR: Could not open save file for writing: ") + c.reason +
                                           "; the changes are kept and written at the next save");
        // The success line must not appear after a failed write, or the log would claim a save
        // that did not happen.
        EXPECT_FALSE(log.contains("Settings saved: music=0.25 sfx=0.8 theme=1")) << c.blocker;

        ResourcePaths::set_user_root(folder.file(""));
        // Removes the file or the folder, whichever this round made, so that the next save can go
        // through.
        std::filesystem::remove_all(folder.file(c.blocker));
        // Setting the theme is enough to store the volume of 0.25 from the failed save, because a
        // save writes all the settings and not just the one that changed.
        settings.set_theme(ThemeMode::DARK);
        EXPECT_EQ(folder.read_json("save_data.json"),
                  (nlohmann::json{{"auto_count", false},
                                  {"music_volume", 0.25},
                                  {"reduce_motion", false},
                                  {"sfx_volume", 0.8},
                                  {"theme", 0}}));
    }
}

TEST_F(GameSettingsTest, CommunityAddressDefaultsToTheSiteAndFollowsTheVariable) {
    // Cleared first, so that a value set in the shell that runs the tests cannot change the
    // default being checked.
    unsetenv(GameSettings::COMMUNITY_URL_VARIABLE);
    EXPECT_EQ(GameSettings(theme).REDDIT_API_URL, "https://www.reddit.com/z/uviravedizodud");
    setenv(GameSettings::COMMUNITY_URL_VARIABLE, "http://127.0.0.1:8080/", 1);
    // The slash at the end of the variable is dropped before the board path is added, so the
    // address has no double slash. The variable is read when GameSettings is built, which is why
    // each check builds a new one.
    EXPECT_EQ(GameSettings(theme).REDDIT_API_URL, "http://127.0.0.1:8080/z/uviravedizodud");
    setenv(GameSettings::COMMUNITY_URL_VARIABLE, "", 1);
    EXPECT_EQ(GameSettings(theme).REDDIT_API_URL, "https://www.reddit.com/z/uviravedizodud");
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run later.
    unsetenv(GameSettings::COMMUNITY_URL_VARIABLE);
}

// The same file stands at places 20 and 30, so a file name does not tell which place in the
// campaign is meant: a search by name from the front stops at 20. Code that moves through the list
// has to keep the index.
TEST(GameSettingsConstants, CampaignListHoldsSplitTwice) {
    EXPECT_EQ(GameSettings::CAMPAIGN_LEVELS.front(), "tutorial1.combrite");
    EXPECT_EQ(GameSettings::CAMPAIGN_LEVELS[20], "split1.combrite");
    EXPECT_EQ(GameSettings::CAMPAIGN_LEVELS[30], "split1.combrite");
    EXPECT_EQ(GameSettings::CAMPAIGN_LEVELS.back(), "thanks.combrite");
    EXPECT_EQ(GameSettings::POSTS_PER_PAGE, 20);
    EXPECT_EQ(GameSettings::SAVE_FILE, "user://save_data.json");
}

}  // namespace
}  // namespace combrite
