// The program's start-up services: made in order, the stored theme in force before any screen,
// reached through the tree that holds them.
#include <gtest/gtest.h>

#include "core/SceneTree.hpp"
#include "presentation/ProcessServices.hpp"
#include "../services/UserFolder.hpp"

namespace combrite {
namespace {

TEST(ProcessServices, StartUpReadsTheSaveAndTheScreen) {
    UserFolder user;
    user.write("save_data.json", R"({"theme":0,"sfx_volume":0.25})");
    SceneTree tree;
    tree.service<Screen>().set_size({2400, 1080});
    EXPECT_EQ(tree.find_service<AppTheme>(), nullptr);
    ProcessServices& services = tree.service<ProcessServices>();
    EXPECT_EQ(services.theme.current_theme, ThemeMode::DARK);
    EXPECT_DOUBLE_EQ(services.settings.sfx_volume, 0.25);
    EXPECT_DOUBLE_EQ(services.scaler.safe_margin_x(), 240.0);
    EXPECT_EQ(tree.find_service<AppTheme>(), &services.theme);
    EXPECT_EQ(tree.find_service<GameSettings>(), &services.settings);
    EXPECT_EQ(tree.find_service<UIScaler>(), &services.scaler);
    tree.service<Screen>().set_size({1280, 1080});
    EXPECT_DOUBLE_EQ(services.scaler.safe_margin_x(), 0.0) << "the scaler follows the tree's screen";
}

}  // namespace
}  // namespace combrite
