// Every test program runs headless with user storage in a temporary folder of its own, so no test
// (nor a game program it starts) writes into the real home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(TestEnvironment, UserStorageIsATemporaryFolderAndDriversAreHeadless) {
    const std::filesystem::path data_home = variable("XDG_DATA_HOME");
    ASSERT_FALSE(data_home.empty());
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    EXPECT_EQ(data_home.parent_path(), temp) << data_home;
    EXPECT_TRUE(std::filesystem::is_directory(data_home));
    const std::string home = variable("HOME");
    if (!home.empty()) {
        EXPECT_FALSE(data_home.string().starts_with(home + "/.local")) << data_home;
    }
    EXPECT_EQ(variable("SDL_VIDEODRIVER"), "offscreen");
    EXPECT_EQ(variable("SDL_AUDIODRIVER"), "dummy");
}

}  // namespace
