// The program's start-up services: made in order, the stored theme in force before any screen.
#include <gtest/gtest.h>

#include "presentation/ProcessServices.hpp"
#include "../services/UserFolder.hpp"

namespace combrite {
namespace {

TEST(ProcessServices, StartUpReadsTheSaveAndTheScreen) {
    UserFolder user;
    user.write("save_data.json", R"({"theme":0,"sfx_volume":0.25})");
    Screen screen;
    screen.set_size({2400, 1080});
    {
        ProcessServices services{screen};
        EXPECT_EQ(services.theme.current_theme, ThemeMode::DARK);
        EXPECT_DOUBLE_EQ(services.settings.sfx_volume, 0.25);
        EXPECT_DOUBLE_EQ(services.scaler.safe_margin_x(), 240.0);
        EXPECT_EQ(AppTheme::instance(), &services.theme);
        EXPECT_EQ(GameSettings::instance(), &services.settings);
        EXPECT_EQ(UIScaler::instance(), &services.scaler);
    }
    EXPECT_EQ(AppTheme::instance(), nullptr);
    EXPECT_EQ(GameSettings::instance(), nullptr);
    EXPECT_EQ(UIScaler::instance(), nullptr);
}

}  // namespace
}  // namespace combrite
