// The desktop entry's commands, run as a file manager runs them: the game on a level file and
// the "Edit in level editor" action, each with or without a file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each group's Exec line by group name ("Desktop Entry", "Desktop Action edit").
std::map<std::string, std::string> exec_lines(const fs::path& entry) {
    std::map<std::string, std::string> lines;
    std::ifstream in(entry);
    std::string group;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('[')) group = line.substr(1, line.find(']') - 1);
        else if (line.starts_with("Exec=")) lines[group] = line.substr(5);
    }
    return lines;
}

// The command with the program taken from the build and %f given `file` (empty: no file). The
// entry names the installed program by its full path, which a launcher finds whatever its PATH.
std::string command_for(std::string exec, const std::string& file) {
    const std::string program = exec.substr(0, exec.find(' '));
    EXPECT_TRUE(program.starts_with('/') && program.ends_with("/combrite")) << exec;
    exec.replace(0, program.size(), std::string(COMBRITE_BIN_DIR) + "/combrite");
    const auto field = exec.find("%f");
    EXPECT_NE(field, std::string::npos) << exec;
    if (field != std::string::npos) exec.replace(field, 2, file);
    return exec;
}

// Each key's value in the main group.
std::map<std::string, std::string> entry_keys(const fs::path& entry) {
    std::map<std::string, std::string> keys;
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line) && line != "[Desktop Action edit]";) {
        if (const auto eq = line.find('='); eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

// A dock matches a window to its launcher by the window's class, which the game sets to the
// entry's own name.
TEST(DesktopEntryKeys, TheWindowClassAndTheIconAreTheEntrysName) {
    const fs::path entry = COMBRITE_DESKTOP_ENTRY;
    const std::map<std::string, std::string> keys = entry_keys(entry);
    const std::string name = entry.stem().string();
    EXPECT_EQ(keys.at("StartupWMClass"), name);
    EXPECT_EQ(keys.at("Icon"), name);
    EXPECT_EQ(keys.at("TryExec"), keys.at("Exec").substr(0, keys.at("Exec").find(' ')));
}

class DesktopEntry : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    const fs::path dir = fs::path(testing::TempDir()) /
                         ("combrite-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                                       std::to_string(::getpid()));
};

TEST_F(DesktopEntry, EveryCommandStartsTheGameWithOrWithoutALevelFile) {
    const auto lines = exec_lines(COMBRITE_DESKTOP_ENTRY);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(lines.contains("Desktop Entry"));
    ASSERT_TRUE(lines.contains("Desktop Action edit"));
    const std::string level = std::string(COMBRITE_SOURCE_DIR) + "/levels/tutorial1.combrite";
    for (const auto& [group, exec] : lines) {
        for (const std::string& file : {level, std::string()}) {
            const fs::path shot = dir / "shot.png";
            fs::remove(shot);
            const std::string command = command_for(exec, file) + " --size 320x240 --after 0.1 --screenshot " +
                                        shot.string() + " >/dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << group << ": " << command;
            EXPECT_TRUE(fs::exists(shot)) << group << ": " << command;
        }
    }
}

// The pictures tell them apart: the editor draws its own buttons and rims, another level other cells.
TEST_F(DesktopEntry, TheEditorActionOpensTheGivenLevelInTheEditorAndTheEntryPlaysIt) {
    const auto lines = exec_lines(COMBRITE_DESKTOP_ENTRY);
    ASSERT_TRUE(lines.contains("Desktop Entry"));
    ASSERT_TRUE(lines.contains("Desktop Action edit"));
    const std::string level = std::string(COMBRITE_SOURCE_DIR) + "/levels/tutorial1.combrite";
    const auto picture = [&](const std::string& exec, const std::string& file, const std::string& name) {
        const fs::path shot = dir / name;
        const std::string command = command_for(exec, file) + " --size 480x270 --after 0.1 --screenshot " +
                                    shot.string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(shot, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string played = picture(lines.at("Desktop Entry"), level, "played.png");
    const std::string edited = picture(lines.at("Desktop Action edit"), level, "edited.png");
    const std::string edited_default = picture(lines.at("Desktop Action edit"), "", "edited_default.png");
    ASSERT_FALSE(played.empty());
    ASSERT_FALSE(edited.empty());
    ASSERT_FALSE(edited_default.empty());
    EXPECT_NE(played, edited);
    EXPECT_NE(edited, edited_default);
}

}  // namespace
